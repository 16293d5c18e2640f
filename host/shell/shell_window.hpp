#pragma once
// The desktop window: a GTK window holding one web view that shows the application's pages,
// with the page scripts, the command channel, the navigation rules and the default keys.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/command_channel.hpp"
#include "shell/module.hpp"
#include "shell/shell_types.hpp"
#include "shell/webkit_compat.hpp"

namespace quorvel::shell {

class CloseSequence;

struct WindowSpec {
  std::string label = "main";
  std::string page = "index.html";
  std::string title;
  int width = 800;
  int height = 600;
  std::optional<int> minWidth;
  std::optional<int> minHeight;
  bool resizable = true;
  std::vector<unsigned char> iconRgba;  // iconSize x iconSize, straight alpha; empty: no icon
  int iconSize = 0;
};

/// Everything the window needs from the rest of the host.
struct ShellSetup {
  WindowSpec window;
  std::filesystem::path dataDirectory;  // web storage and other website data; kept across runs
  std::filesystem::path cacheDirectory;
  std::vector<Module> modules;  // in registration order; their page scripts run in it
  RefusalCheck refusal;
  AppCommandHandler appCommands;
  ServeAsset serve;
  FileAccess files;
  UrlRefusalCheck urlRefusal;
  UriLauncher launch;
};

class ShellWindow {
 public:
  /// Builds the window and its web view and starts loading the start page. Needs gtk_init.
  explicit ShellWindow(ShellSetup setup);
  ~ShellWindow();
  ShellWindow(const ShellWindow&) = delete;
  ShellWindow& operator=(const ShellWindow&) = delete;

  GtkWindow* window() const { return window_; }
  WebKitWebView* view() const { return view_; }

  /// Called once when the window is gone (closed by the user, Ctrl+Q, or destroyed).
  void onClosed(std::function<void()> closed) { closed_ = std::move(closed); }

  /// Closes the window as the user does (its close button, Ctrl+W, Ctrl+Q): the page gets every
  /// key typed before, then the request (see CloseSequence), so that it writes what it still holds
  /// to web storage, and asks first where the project would be lost. The window then disappears,
  /// and is destroyed once WebKit has had the time to put that storage on disk.
  void close();

  /// The same when no one can answer a question (the session ends, the program is told to stop):
  /// the page writes what it holds and the window closes without asking.
  void closeWithoutQuestion();

 private:
  static gboolean onScriptMessage(WebKitUserContentManager*, JSCValue* value,
                                  WebKitScriptMessageReply* reply, gpointer self);
  static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer self);
  static void onDestroy(GtkWidget*, gpointer self);
  static void onPageClosed(WebKitWebView*, gpointer self);
  void destroyAfterStorageSettles();
  void cancelCloseTimer();
  void installPageScripts(WebKitUserContentManager* manager);
  void installDefaultKeys();

  ModuleEnv env_;
  std::unique_ptr<CommandChannel> channel_;
  WebKitWebContext* context_ = nullptr;
  WebKitUserContentManager* content_ = nullptr;
  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  std::function<void()> closed_;
  std::unique_ptr<CloseSequence> closing_;
  guint closeTimer_ = 0;  // the storage-settling step before the window is destroyed, 0 when none
};

}  // namespace quorvel::shell
