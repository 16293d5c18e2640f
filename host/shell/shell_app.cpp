#include "shell/shell_app.hpp"

#include <cstdio>
#include <memory>

#include "shell/rendering_probe.hpp"
#include "shell/stop_signals.hpp"

namespace quorvel::shell {
namespace {

struct Running {
  ShellSetup setup;
  StartupHook hook;
  std::unique_ptr<ShellWindow> window;
  int status = 0;
};

gboolean openStartupWindow(gpointer data) {
  auto* running = static_cast<Running*>(data);
  running->window = std::make_unique<ShellWindow>(std::move(running->setup));
  running->window->onClosed([] { gtk_main_quit(); });
  if (auto error = running->hook()) {
    std::fprintf(stderr, "failed to setup app: %s\n", error->c_str());
    running->status = 101;
    gtk_main_quit();
  }
  return G_SOURCE_REMOVE;
}

}  // namespace

int runShell(ShellSetup setup, StartupHook hook) {
  skipOpenGlWithoutGpu();
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "error while running application: cannot open the display\n");
    return 101;
  }
  Running running{std::move(setup), std::move(hook), nullptr, 0};
  {
    // A logout or a kill closes the window as its close button would, without a question no
    // one could answer: the page writes what it holds first.
    const StopSignals signals([&running] {
      if (running.window)
        running.window->closeWithoutQuestion();
      else
        gtk_main_quit();
    });
    g_idle_add(openStartupWindow, &running);
    gtk_main();
  }
  running.window.reset();
  return running.status;
}

}  // namespace quorvel::shell
