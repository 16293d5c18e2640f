/*
 * Starts the host by building the application context on a large-stack thread, filling a
 * ShellSetup from it and running the shell until the window closes. The context is held by a
 * shared_ptr that the refusal, URL refusal and asset-serving callbacks each capture by value, so
 * it stays alive as long as the shell keeps those callbacks. File access goes through a separate
 * FileScope rooted at the user's home folder. After the shell returns, pending file writes are
 * awaited before the exit status is passed back.
 */
#include "src/lib.hpp"

#include <glib.h>

#include <filesystem>
#include <memory>
#include <utility>

#include "assets/asset_table.hpp"
#include "context/app_context.hpp"
#include "context/file_scope.hpp"
#include "http/dispatcher.hpp"
#include "shell/dialog_module.hpp"
#include "shell/fs_module.hpp"
#include "shell/opener_module.hpp"
#include "shell/shell_app.hpp"
#include "src/context_thread.hpp"

namespace quorvel::host {
namespace {

// Each of the three callbacks holds its own copy of the shared_ptr. The FileScope therefore lives
// as long as any of them, and allowing, checking and picking all see the same scope state.
shell::FileAccess fileAccess(std::shared_ptr<FileScope> scope) {
  return shell::FileAccess{
      [scope](const std::filesystem::path& path) { return scope->allowedTarget(path); },
      [scope](const std::filesystem::path& path) { scope->allow(path); },
      [scope](const std::filesystem::path& path) { return scope->isPicked(path); }};
}

// The sizes are narrowed to int with static_cast. The minimum sizes are set only when the config
// has them; otherwise the spec keeps its own defaults.
shell::WindowSpec windowSpec(const WindowConfig& config) {
  shell::WindowSpec spec;
  spec.label = config.label;
  spec.page = config.url;
  spec.title = config.title;
  spec.width = static_cast<int>(config.width);
  spec.height = static_cast<int>(config.height);
  if (config.minWidth) spec.minWidth = static_cast<int>(*config.minWidth);
  if (config.minHeight) spec.minHeight = static_cast<int>(*config.minHeight);
  spec.resizable = config.resizable;
  return spec;
}

}  // namespace

int run() {
  // Modules in registration order: their page scripts run in this order, after the bridge.
  std::vector<shell::Module> modules;
  modules.push_back(shell::dialogModule());
  modules.push_back(shell::fsModule());
  modules.push_back(shell::openerModule());
  shell::AppCommandHandler appCommands = [](const std::string& command, const nlohmann::json& args,
                                            shell::Reply reply) {
    return dispatchCommand(command, args, std::move(reply));
  };
  shell::StartupHook startupHook = [] { return std::optional<std::string>(); };

  const AssetTable& assets = AssetTable::embedded();
  // The builder holds a reference to assets. buildOnContextThread joins the thread before
  // returning, so that reference is only used while run is waiting.
  auto built = buildOnContextThread<std::shared_ptr<const AppContext>>(
      [&assets] { return std::make_shared<const AppContext>(buildAppContext(assets)); });
  // By this point buildOnContextThread has already written the failure to standard error; 101 is
  // the start-up failure status.
  if (!built) return 101;
  const std::shared_ptr<const AppContext> context = std::move(*built);

  // windows must hold at least one entry, because the first one is taken as the main window.
  const WindowConfig& main = context->windows.front();
  shell::ShellSetup setup;
  setup.window = windowSpec(main);
  setup.window.iconRgba.assign(context->windowIcon.rgba.begin(), context->windowIcon.rgba.end());
  setup.window.iconSize = WindowIcon::kSize;
  // Web storage and caches go in subfolders named by the app's identifier, under the user's XDG
  // data and cache folders.
  setup.dataDirectory = std::filesystem::path(g_get_user_data_dir()) / context->identity.identifier;
  setup.cacheDirectory =
      std::filesystem::path(g_get_user_cache_dir()) / context->identity.identifier;
  setup.modules = std::move(modules);
  setup.refusal = [context](std::string_view key) { return context->grant.refusal(key); };
  setup.appCommands = std::move(appCommands);
  // serveAsset returns nothing only when even the page document is absent; that empty result is
  // passed through as nullopt.
  setup.serve = [context](std::string_view path) -> std::optional<shell::SchemeAnswer> {
    auto answer = serveAsset(*context->assets, path);
    if (!answer) return std::nullopt;
    return shell::SchemeAnswer{std::move(answer->body), std::move(answer->contentType)};
  };
  setup.files = fileAccess(std::make_shared<FileScope>(g_get_home_dir()));
  setup.urlRefusal = [context](std::string_view url) { return context->grant.openUrlRefusal(url); };
  setup.launch = shell::systemUriLauncher();
  // modules and appCommands were already moved into setup, so none of the locals built above are
  // used after this call.
  const int status = shell::runShell(std::move(setup), std::move(startupHook));
  // A save the page started just before the window closed still reaches the disk.
  shell::waitForFileWrites();
  return status;
}

}  // namespace quorvel::host
