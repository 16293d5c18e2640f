// Closing the desktop window right after typing, the real page from the embedded table in an
// in-process window: keys come from the X server as a keyboard's would (XTest), the window is
// closed by a stop signal, Ctrl+W or the window manager, and a new window on the same website
// data reads back what the page stored.
#include <glib.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shell/stop_signals.hpp"
#include "tests/shell/real_page_fixture.hpp"

// Xlib last: its macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <gdk/gdkx.h>

namespace quorvel::shell::testing {
namespace {

/// Runs the main loop for about `ms` milliseconds: the delay between a key and a close request.
void spinFor(int ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until)
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
}

/// A child of this process by the start of its command name (what /proc/<pid>/stat shows), or 0.
pid_t childNamed(const std::string& name) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string id = entry.path().filename();
    if (id.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream file(entry.path() / "stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), {});
    const size_t open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 4 >= stat.size())
      continue;
    // After the name: the state, then the parent's id.
    const bool running = stat[close + 2] != 'Z';
    if (running && std::atoi(stat.c_str() + close + 4) == ::getpid() &&
        stat.compare(open + 1, name.size(), name) == 0)
      return static_cast<pid_t>(std::stoi(id));
  }
  return 0;
}

/// Holds a process still, as a machine too busy to run it does, until resumed or dropped.
class HeldProcess {
 public:
  explicit HeldProcess(pid_t pid) : pid_(pid) { ::kill(pid_, SIGSTOP); }
  ~HeldProcess() { resume(); }
  HeldProcess(const HeldProcess&) = delete;
  HeldProcess& operator=(const HeldProcess&) = delete;
  void resume() {
    if (pid_ > 0) ::kill(std::exchange(pid_, 0), SIGCONT);
  }

 private:
  pid_t pid_;
};

struct Closing {
  const char* how;
  std::function<void()> close;
};

class ClosingTest : public RealPageFixture {
 protected:
  void SetUp() override {
    RealPageFixture::SetUp();
    keyboard_ = XOpenDisplay(nullptr);
    ASSERT_NE(keyboard_, nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    ASSERT_TRUE(XTestQueryExtension(keyboard_, &event, &error, &major, &minor));
  }
  void TearDown() override {
    RealPageFixture::TearDown();
    if (keyboard_) XCloseDisplay(keyboard_);
  }

  /// The real page in a window on the test's website data, with the keyboard's focus.
  void openPage() {
    openWorkbench(data_->path());
    GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(shell_->window()));
    XSetInputFocus(keyboard_, GDK_WINDOW_XID(window), RevertToParent, CurrentTime);
    XSync(keyboard_, False);
    ASSERT_TRUE(spinUntil([&] { return gtk_window_has_toplevel_focus(shell_->window()); }));
    closed_ = false;
    shell_->onClosed([this] { closed_ = true; });
  }

  /// Puts the caret into the first row's nominal field with its text selected.
  void focusNominal() {
    ASSERT_EQ(
        runInPage("const field = document.querySelector('[aria-label=\"Nominal dimension\"]');"
                  " field.focus(); field.select(); return document.activeElement === field;"),
        true);
  }

  /// Presses and releases each key as a keyboard does; "^" before a letter holds Ctrl.
  void press(const std::string& keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
      const bool control = keys[i] == '^';
      if (control) ++i;
      const std::string name = keys[i] == '.' ? "period" : std::string(1, keys[i]);
      const KeyCode code = XKeysymToKeycode(keyboard_, XStringToKeysym(name.c_str()));
      const KeyCode ctrl = XKeysymToKeycode(keyboard_, XStringToKeysym("Control_L"));
      if (control) XTestFakeKeyEvent(keyboard_, ctrl, True, CurrentTime);
      XTestFakeKeyEvent(keyboard_, code, True, CurrentTime);
      XTestFakeKeyEvent(keyboard_, code, False, CurrentTime);
      if (control) XTestFakeKeyEvent(keyboard_, ctrl, False, CurrentTime);
    }
    // The server has sent the events on before this returns.
    XSync(keyboard_, False);
  }

  /// Runs `typeAndClose` once per closing, each on a fresh page on new website data with the caret
  /// in the first row's nominal field; a stop signal closes as the end of a session does.
  void onEachFreshPage(const std::vector<Closing>& closings,
                       const std::function<void(const Closing&)>& typeAndClose) {
    for (const auto& closing : closings) {
      SCOPED_TRACE(closing.how);
      data_ = std::make_unique<TempFolder>();
      openPage();
      const StopSignals signals([this] { shell_->closeWithoutQuestion(); });
      focusNominal();
      typeAndClose(closing);
      closeWindow();
    }
  }

  /// Waits for the window to go, then reads the first row's nominal in a new window.
  nlohmann::json storedNominalAfterClosing() {
    if (shell_) {
      EXPECT_TRUE(spinUntil([&] { return closed_; }));
    }
    closeWindow();
    openWindow(data_->path());
    return runInPage(
        "const text = localStorage.getItem('quorvel-app');"
        " return text && JSON.parse(text).state.project.chains[0].chainRows[0].nominalDim;");
  }

  std::unique_ptr<TempFolder> data_ = std::make_unique<TempFolder>();
  Display* keyboard_ = nullptr;
  bool closed_ = false;  // the window opened last is gone
};

TEST_F(ClosingTest, TheLastKeysTypedAreStoredHoweverTheWindowIsClosed) {
  const std::vector<Closing> closings = {
      {"a stop signal at once", [] { ::kill(::getpid(), SIGTERM); }},
      {"a stop signal 50 ms later",
       [] {
         spinFor(50);
         ::kill(::getpid(), SIGTERM);
       }},
      {"a stop signal 150 ms later",
       [] {
         spinFor(150);
         ::kill(::getpid(), SIGINT);
       }},
      {"Ctrl+W at once", [this] { press("^w"); }},
      {"Ctrl+Q at once", [this] { press("^q"); }},
      {"the window manager's close at once", [this] { gtk_window_close(shell_->window()); }},
  };
  onEachFreshPage(closings, [this](const Closing& closing) {
    press("443.5");
    closing.close();
    EXPECT_EQ(storedNominalAfterClosing(), 443.5);
  });
}

// WebKit's network process takes the page's web-storage writes in its own time, and a program
// that ends before it took one loses it. Held still from the keys on, it has not taken the last
// write when the page has made it: the window stays open until it has.
TEST_F(ClosingTest, TheWindowWaitsForAStorageProcessThatFallsBehind) {
  const std::vector<Closing> closings = {
      {"a stop signal", [] { ::kill(::getpid(), SIGINT); }},
      {"Ctrl+W", [this] { press("^w"); }},
      {"the window manager's close", [this] { gtk_window_close(shell_->window()); }},
  };
  onEachFreshPage(closings, [this](const Closing& closing) {
    const pid_t storage = childNamed("WebKitNetworkPr");
    ASSERT_GT(storage, 0);
    HeldProcess held(storage);
    press("10317896");
    closing.close();
    // The page has written the last keys into its web storage and still waits.
    const bool pageWaits = waitInPage(
                               "JSON.parse(localStorage.getItem('quorvel-app') ?? 'null')"
                               "  ?.state.project.chains[0].chainRows[0].nominalDim === 10317896"
                               "  && !window.closed") == true;
    EXPECT_TRUE(pageWaits) << "the page closed before the storage process took its last write";
    held.resume();
    EXPECT_EQ(storedNominalAfterClosing(), 10317896);
  });
}

TEST_F(ClosingTest, AProjectThatWebStorageCannotKeepIsClosedOnlyOnceTheUserSaysSo) {
  openPage();
  // Web storage so full of other entries that the first write of the project fails, and the page
  // says so; the mark it leaves for the next start still fits.
  ASSERT_EQ(runInPage(R"(
      const fits = (key, size) => {
        try { localStorage.setItem(key, 'x'.repeat(size)); return true; } catch { return false; }
      };
      let count = 0;
      for (let size = 2 ** 20; size >= 1024; size /= 2) while (fits(`filler-${count++}`, size));
      // About 300 characters of room: for the mark, not for the project.
      let [low, high] = [0, 4096];
      while (low < high) {
        const size = Math.ceil((low + high) / 2);
        if (fits('probe', size)) low = size; else high = size - 1;
        localStorage.removeItem('probe');
      }
      if (low > 300) localStorage.setItem('filler-rest', 'x'.repeat(low - 300));
      return true;)"),
            true);
  const auto editUntilNotKept = [this] {
    focusNominal();
    press("12");
    ASSERT_EQ(waitInPage("document.querySelector('[data-slot=\"storage-warning\"]')"), true);
  };
  bool closed = false;
  const auto closeAndAnswer = [&](const std::string& button) {
    closed = false;
    shell_->onClosed([&closed] { closed = true; });
    shell_->close();
    ASSERT_EQ(waitInPage("document.querySelector('[data-dialog=\"close-unkept\"]')"), true);
    if (button.empty()) return;
    ASSERT_EQ(runInPage("[...document.querySelectorAll('[data-dialog=\"close-unkept\"] button')]"
                        "  .find((b) => b.textContent === '" +
                        button + "').click(); return true;"),
              true);
  };

  editUntilNotKept();
  closeAndAnswer("Cancel");
  EXPECT_EQ(waitInPage("!document.querySelector('[data-dialog=\"close-unkept\"]')"), true);
  EXPECT_FALSE(closed);
  // Asked again; a logout meanwhile does not wait for the answer.
  closeAndAnswer("");
  shell_->closeWithoutQuestion();
  ASSERT_TRUE(spinUntil([&] { return closed; }));
  closeWindow();

  // The next start says that what it shows is older than what was on screen.
  openPage();
  EXPECT_EQ(waitInPage("document.querySelector('[data-slot=\"storage-older-copy\"]')"), true);
  editUntilNotKept();
  closeAndAnswer("Discard Changes");
  EXPECT_TRUE(spinUntil([&] { return closed; }));
}

class CloseRequestTest : public ShellFixture {};

// A page that took closing over is handed each request with whether it may ask, and the window
// closes when the page closes it.
TEST_F(CloseRequestTest, APageThatTookClosingOverClosesTheWindowItself) {
  assets_["/index.html"] =
      "<!doctype html><title>closing</title><script>window.requests = [];"
      " window.__QUORVEL_BRIDGE__.onCloseRequest((request) => window.requests.push(request));"
      "</script>";
  TempFolder data;
  openWindow(data.path());
  bool closed = false;
  shell_->onClosed([&closed] { closed = true; });
  const auto requestsSeen = [this](size_t count) {
    return spinUntil([&] { return runInPage("return window.requests.length") == count; });
  };
  shell_->close();
  ASSERT_TRUE(requestsSeen(1));
  EXPECT_FALSE(closed);
  shell_->closeWithoutQuestion();
  ASSERT_TRUE(requestsSeen(2));
  EXPECT_EQ(runInPage("return window.requests"),
            nlohmann::json::parse(R"([{"ask": true}, {"ask": false}])"));
  runInPage("window.close()");
  EXPECT_TRUE(spinUntil([&] { return closed; }));
}

}  // namespace
}  // namespace quorvel::shell::testing
