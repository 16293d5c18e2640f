#include "shell/shell_window.hpp"

#include <utility>

#include "shell/app_scheme.hpp"
#include "shell/close_sequence.hpp"
#include "shell/dialog_module.hpp"
#include "shell/navigation_policy.hpp"
#include "shell/opener_module.hpp"
#include "shell/page_scripts.hpp"
#include "shell/rendering_probe.hpp"

namespace quorvel::shell {
namespace {

void addTopFrameScript(WebKitUserContentManager* manager, std::string_view source) {
  const std::string text(source);
  const std::string ownPages = std::string(kAppScheme) + "://*/*";
  const char* allowList[] = {ownPages.c_str(), nullptr};
  WebKitUserScript* script =
      webkit_user_script_new(text.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allowList, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
}

struct PendingReply {
  WebKitScriptMessageReply* reply;
  JSCContext* context;
};

// WebKit commits a page's web storage to disk about half a second after a write, and drops what
// it has not committed when the web context goes away: the window is destroyed only after this.
constexpr guint kStorageSettleMs = 1000;

}  // namespace

ShellWindow::ShellWindow(ShellSetup setup) {
  env_.files = std::move(setup.files);
  env_.urlRefusal = std::move(setup.urlRefusal);
  env_.launch = std::move(setup.launch);
  // The window module is the shell's own; the registered modules follow in their order.
  std::vector<Module> modules = std::move(setup.modules);
  modules.push_back(windowModule());
  channel_ = std::make_unique<CommandChannel>(std::move(modules), std::move(setup.refusal),
                                              std::move(setup.appCommands), env_, newBridgeToken());

  context_ =
      compat::newPersistentContext(setup.dataDirectory.c_str(), setup.cacheDirectory.c_str());
  registerAppScheme(context_, std::move(setup.serve));

  content_ = webkit_user_content_manager_new();
  installPageScripts(content_);
  compat::registerReplyHandler(content_, "quorvel");
  g_signal_connect(content_, "script-message-with-reply-received::quorvel",
                   G_CALLBACK(onScriptMessage), this);

  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_,
                                       "user-content-manager", content_, nullptr));
  WebKitSettings* settings = webkit_web_view_get_settings(view_);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  // With a GPU, WebKit's accelerated compositing stays. Without one it would composite on a CPU
  // rasteriser: painting straight into the window shows the page sooner with less memory.
  if (!hasGpuRenderNode())
    webkit_settings_set_hardware_acceleration_policy(settings,
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  g_signal_connect(view_, "decide-policy", G_CALLBACK(onDecidePolicy), this);
  // A new web view is never created for the page; refusing here covers every other route.
  g_signal_connect(view_, "create",
                   G_CALLBACK(+[](WebKitWebView*, WebKitNavigationAction*, gpointer) -> GtkWidget* {
                     return nullptr;
                   }),
                   nullptr);

  window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  env_.window = window_;
  gtk_window_set_title(window_, setup.window.title.c_str());
  gtk_window_set_role(window_, setup.window.label.c_str());
  gtk_window_set_default_size(window_, setup.window.width, setup.window.height);
  gtk_window_set_resizable(window_, setup.window.resizable);
  if (setup.window.minWidth || setup.window.minHeight)
    gtk_widget_set_size_request(GTK_WIDGET(window_), setup.window.minWidth.value_or(-1),
                                setup.window.minHeight.value_or(-1));
  if (setup.window.iconSize > 0 &&
      setup.window.iconRgba.size() == static_cast<size_t>(setup.window.iconSize) *
                                          static_cast<size_t>(setup.window.iconSize) * 4) {
    GdkPixbuf* icon = gdk_pixbuf_new_from_data(
        setup.window.iconRgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, setup.window.iconSize,
        setup.window.iconSize, setup.window.iconSize * 4, nullptr, nullptr);
    GdkPixbuf* owned = gdk_pixbuf_copy(icon);  // the setup's bytes do not outlive this call
    gtk_window_set_icon(window_, owned);
    g_object_unref(owned);
    g_object_unref(icon);
  }
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  g_signal_connect(window_, "destroy", G_CALLBACK(onDestroy), this);
  g_signal_connect(window_, "delete-event",
                   G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                     static_cast<ShellWindow*>(self)->close();
                     return TRUE;
                   }),
                   this);
  g_signal_connect(view_, "close", G_CALLBACK(onPageClosed), this);
  installDefaultKeys();
  closing_ =
      std::make_unique<CloseSequence>(window_, view_, [this] { destroyAfterStorageSettles(); });

  webkit_web_view_load_uri(view_, appPageUri(setup.window.page).c_str());
  gtk_widget_show_all(GTK_WIDGET(window_));
  gtk_widget_grab_focus(GTK_WIDGET(view_));
}

ShellWindow::~ShellWindow() {
  cancelCloseTimer();
  closing_.reset();
  if (window_) {
    g_signal_handlers_disconnect_by_data(view_, this);
    g_signal_handlers_disconnect_by_data(window_, this);
    gtk_widget_destroy(GTK_WIDGET(window_));
  }
  g_signal_handlers_disconnect_by_data(content_, this);
  g_object_unref(content_);
  g_object_unref(context_);
}

void ShellWindow::installPageScripts(WebKitUserContentManager* manager) {
  addTopFrameScript(manager, bridgeScript(channel_->bridgeToken()));
  for (const Module& module : channel_->modules())
    if (!module.pageScript.empty()) addTopFrameScript(manager, module.pageScript);
}

void ShellWindow::close() {
  if (closing_) closing_->request(true);
}

void ShellWindow::closeWithoutQuestion() {
  if (closing_) closing_->request(false);
}

void ShellWindow::onPageClosed(WebKitWebView*, gpointer data) {
  auto* self = static_cast<ShellWindow*>(data);
  if (self->closing_) self->closing_->pageClosed();
  self->destroyAfterStorageSettles();
}

void ShellWindow::destroyAfterStorageSettles() {
  if (!window_ || closeTimer_ != 0) return;
  gtk_widget_hide(GTK_WIDGET(window_));
  closeTimer_ = g_timeout_add(
      kStorageSettleMs,
      +[](gpointer self) -> gboolean {
        auto* window = static_cast<ShellWindow*>(self);
        window->closeTimer_ = 0;
        if (window->window_) gtk_widget_destroy(GTK_WIDGET(window->window_));
        return G_SOURCE_REMOVE;
      },
      this);
}

void ShellWindow::cancelCloseTimer() {
  if (closeTimer_ != 0) g_source_remove(std::exchange(closeTimer_, 0));
}

// The Linux form of the default application menu: Ctrl+Q quits and Ctrl+W closes the window,
// both through close(). Cut, copy, paste and select all stay with the web view's text fields;
// WebKitGTK leaves undo to the program around it, and none is installed, so the undo keys do
// nothing here. No other key is taken from the page.
void ShellWindow::installDefaultKeys() {
  GtkAccelGroup* keys = gtk_accel_group_new();
  for (const guint key : {GDK_KEY_q, GDK_KEY_w}) {
    // Each accelerator needs a closure of its own.
    GClosure* close = g_cclosure_new(G_CALLBACK(+[](GtkAccelGroup*, GObject*, guint,
                                                    GdkModifierType, gpointer self) -> gboolean {
                                       static_cast<ShellWindow*>(self)->close();
                                       return TRUE;
                                     }),
                                     this, nullptr);
    gtk_accel_group_connect(keys, key, GDK_CONTROL_MASK, GTK_ACCEL_VISIBLE, close);
  }
  gtk_window_add_accel_group(window_, keys);
  g_object_unref(keys);
}

gboolean ShellWindow::onScriptMessage(WebKitUserContentManager*, JSCValue* value,
                                      WebKitScriptMessageReply* reply, gpointer data) {
  auto* self = static_cast<ShellWindow*>(data);
  std::string text;
  if (jsc_value_is_string(value)) {
    gchar* raw = jsc_value_to_string(value);
    text = raw;
    g_free(raw);
  }
  const char* uri = self->view_ ? webkit_web_view_get_uri(self->view_) : nullptr;
  auto* pending = new PendingReply{webkit_script_message_reply_ref(reply),
                                   JSC_CONTEXT(g_object_ref(jsc_value_get_context(value)))};
  self->channel_->handle(uri ? uri : "", text, [pending](std::string answer) {
    // The answer goes back as a string that the bridge reads with JSON.parse: data, never code.
    JSCValue* result = jsc_value_new_string(pending->context, answer.c_str());
    webkit_script_message_reply_return_value(pending->reply, result);
    g_object_unref(result);
    webkit_script_message_reply_unref(pending->reply);
    g_object_unref(pending->context);
    delete pending;
  });
  return TRUE;
}

gboolean ShellWindow::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                     WebKitPolicyDecisionType type, gpointer data) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto* self = static_cast<ShellWindow*>(data);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const NavigationRequest request{
      uri ? uri : "", type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION,
      webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED};
  switch (decideNavigation(request)) {
    case NavigationVerdict::kAllow:
      webkit_policy_decision_use(decision);
      break;
    case NavigationVerdict::kHandToOpener:
      webkit_policy_decision_ignore(decision);
      try {
        openUrl(std::string(request.uri), self->env_);
      } catch (const CommandError&) {
        // Nothing to show: the system had no handler for the address.
      }
      break;
    case NavigationVerdict::kRefuse:
      webkit_policy_decision_ignore(decision);
      break;
  }
  return TRUE;
}

void ShellWindow::onDestroy(GtkWidget*, gpointer data) {
  auto* self = static_cast<ShellWindow*>(data);
  self->cancelCloseTimer();
  self->closing_.reset();
  self->window_ = nullptr;
  self->view_ = nullptr;
  self->env_.window = nullptr;
  if (auto closed = std::exchange(self->closed_, nullptr)) closed();
}

}  // namespace quorvel::shell
