/*
 * Builds the permission catalogue: one manifest per module key, each holding a named default set
 * plus permissions keyed by identifier. commandManifest does most of the work, turning a command
 * list into an allow and a deny permission per command, named after the command with underscores
 * turned into dashes. It also builds a default set that lists some of those allow names. The
 * dialog and opener builders add permissions on top, and the core manifest only gathers the other
 * core modules' default sets. buildPermissionCatalogue fixes the order in which manifest() scans
 * them.
 */
#include "context/permission_catalogue.hpp"

#include <initializer_list>

namespace quorvel::host {
namespace {

using Names = std::vector<std::string>;

// Takes its argument by value and returns the edited copy: "set_app_theme" becomes
// "set-app-theme". Only permission identifiers are dashed; the listed command names keep their
// underscores.
std::string dashed(std::string command) {
  for (char& c : command) {
    if (c == '_') c = '-';
  }
  return command;
}

// The identifier is copied before the permission is moved into the map, since the move may leave
// it empty. A second permission with the same identifier replaces the first.
void add(ModuleManifest& manifest, ModulePermission permission) {
  std::string id = permission.identifier;
  manifest.permissions[id] = std::move(permission);
}

// Every command gets "allow-<command>" and "deny-<command>", each naming just that command.
ModuleManifest commandManifest(std::string key, const Names& commands, Names defaults) {
  // The default set is named "default" and lists permission identifiers, not commands. Its names
  // are stored as given, so a default may name a permission that is added later, as the opener's
  // does; the trailing members start empty.
  ModuleManifest manifest{std::move(key), {"default", std::move(defaults)}, {}, {}};
  for (const std::string& command : commands) {
    // With n commands the manifest gets 2n permissions. "remove_at" yields "allow-remove-at",
    // which lists remove_at in its second member, and "deny-remove-at", which lists it in its
    // third.
    add(manifest, {"allow-" + dashed(command), {command}, {}, std::nullopt});
    add(manifest, {"deny-" + dashed(command), {}, {command}, std::nullopt});
  }
  return manifest;
}

// Keeps the order of its argument, so a default set follows the order written at the call, which
// may differ from the command list, as with core:event.
Names allowAll(const Names& commands) {
  Names names;
  for (const std::string& command : commands) names.push_back("allow-" + dashed(command));
  return names;
}

// Fifteen commands, of which the default allows eight. app_hide, app_show, default_window_icon,
// the two data-store commands, set_app_theme and set_dock_visibility each need their own allow
// permission.
ModuleManifest appManifest() {
  const Names commands = {"app_hide",
                          "app_show",
                          "bundle_type",
                          "default_window_icon",
                          "fetch_data_store_identifiers",
                          "identifier",
                          "name",
                          "register_listener",
                          "remove_data_store",
                          "remove_listener",
                          "set_app_theme",
                          "set_dock_visibility",
                          "supports_multiple_windows",
                          "shell_version",
                          "version"};
  return commandManifest(
      "core:app", commands,
      allowAll({"version", "name", "shell_version", "identifier", "bundle_type",
                "register_listener", "remove_listener", "supports_multiple_windows"}));
}

// The one list serves as both the command list and the default, so all 22 menu commands are
// allowed by default, in this order.
ModuleManifest menuManifest() {
  const Names inDefaultOrder = {"new",
                                "append",
                                "prepend",
                                "insert",
                                "remove",
                                "remove_at",
                                "items",
                                "get",
                                "popup",
                                "create_default",
                                "set_as_app_menu",
                                "set_as_window_menu",
                                "text",
                                "set_text",
                                "is_enabled",
                                "set_enabled",
                                "set_accelerator",
                                "set_as_windows_menu_for_nsapp",
                                "set_as_help_menu_for_nsapp",
                                "is_checked",
                                "set_checked",
                                "set_icon"};
  return commandManifest("core:menu", inDefaultOrder, allowAll(inDefaultOrder));
}

// As with the menu, all 12 tray commands are in the default, in this order.
ModuleManifest trayManifest() {
  const Names inDefaultOrder = {"new",
                                "get_by_id",
                                "remove_by_id",
                                "set_icon",
                                "set_menu",
                                "set_tooltip",
                                "set_title",
                                "set_visible",
                                "set_temp_dir_path",
                                "set_icon_as_template",
                                "set_icon_with_as_template",
                                "set_show_menu_on_left_click"};
  return commandManifest("core:tray", inDefaultOrder, allowAll(inDefaultOrder));
}

// Eighteen commands, of which the default allows four: listing the webviews, their position and
// size, and the devtools toggle. Creating, closing, showing, hiding, reparenting, printing and the
// set_webview commands each need their own allow permission.
ModuleManifest webviewManifest() {
  const Names commands = {"clear_all_browsing_data",
                          "create_webview",
                          "create_webview_window",
                          "get_all_webviews",
                          "internal_toggle_devtools",
                          "print",
                          "reparent",
                          "set_webview_auto_resize",
                          "set_webview_background_color",
                          "set_webview_focus",
                          "set_webview_position",
                          "set_webview_size",
                          "set_webview_zoom",
                          "webview_close",
                          "webview_hide",
                          "webview_position",
                          "webview_show",
                          "webview_size"};
  return commandManifest("core:webview", commands,
                         allowAll({"get_all_webviews", "webview_position", "webview_size",
                                   "internal_toggle_devtools"}));
}

// Seventy-eight commands, so 156 permissions. The default allows 28: the window, monitor, cursor
// and theme queries plus internal_toggle_maximize. No set_ command is in it, nor create, close,
// destroy, show or hide.
ModuleManifest windowManifest() {
  const Names commands = {"activity_name",
                          "available_monitors",
                          "center",
                          "close",
                          "create",
                          "current_monitor",
                          "cursor_position",
                          "destroy",
                          "get_all_windows",
                          "hide",
                          "inner_position",
                          "inner_size",
                          "internal_toggle_maximize",
                          "is_always_on_top",
                          "is_closable",
                          "is_decorated",
                          "is_enabled",
                          "is_focused",
                          "is_fullscreen",
                          "is_maximizable",
                          "is_maximized",
                          "is_minimizable",
                          "is_minimized",
                          "is_resizable",
                          "is_visible",
                          "maximize",
                          "minimize",
                          "monitor_from_point",
                          "outer_position",
                          "outer_size",
                          "primary_monitor",
                          "request_user_attention",
                          "scale_factor",
                          "scene_identifier",
                          "set_always_on_bottom",
                          "set_always_on_top",
                          "set_background_color",
                          "set_badge_count",
                          "set_badge_label",
                          "set_closable",
                          "set_content_protected",
                          "set_cursor_grab",
                          "set_cursor_icon",
                          "set_cursor_position",
                          "set_cursor_visible",
                          "set_decorations",
                          "set_effects",
                          "set_enabled",
                          "set_focus",
                          "set_focusable",
                          "set_fullscreen",
                          "set_icon",
                          "set_ignore_cursor_events",
                          "set_max_size",
                          "set_maximizable",
                          "set_min_size",
                          "set_minimizable",
                          "set_overlay_icon",
                          "set_position",
                          "set_progress_bar",
                          "set_resizable",
                          "set_shadow",
                          "set_simple_fullscreen",
                          "set_size",
                          "set_size_constraints",
                          "set_skip_taskbar",
                          "set_theme",
                          "set_title",
                          "set_title_bar_style",
                          "set_visible_on_all_workspaces",
                          "show",
                          "start_dragging",
                          "start_resize_dragging",
                          "theme",
                          "title",
                          "toggle_maximize",
                          "unmaximize",
                          "unminimize"};
  return commandManifest("core:window", commands,
                         allowAll({"get_all_windows",    "scale_factor",
                                   "inner_position",     "outer_position",
                                   "inner_size",         "outer_size",
                                   "is_fullscreen",      "is_minimized",
                                   "is_maximized",       "is_focused",
                                   "is_decorated",       "is_resizable",
                                   "is_maximizable",     "is_minimizable",
                                   "is_closable",        "is_visible",
                                   "is_enabled",         "title",
                                   "current_monitor",    "primary_monitor",
                                   "monitor_from_point", "available_monitors",
                                   "cursor_position",    "theme",
                                   "is_always_on_top",   "activity_name",
                                   "scene_identifier",   "internal_toggle_maximize"}));
}

ModuleManifest dialogManifest() {
  // The default lists allow-message, allow-save and allow-open. The ask and confirm permissions
  // added below name only message, so allow-ask and allow-confirm grant exactly what allow-message
  // does; the manifest ends with ten permissions.
  ModuleManifest manifest = commandManifest("dialog", {"message", "open", "save"},
                                            {"allow-message", "allow-save", "allow-open"});
  // Asking and confirming are both answered by the message command.
  for (const char* name : {"ask", "confirm"}) {
    add(manifest, {std::string("allow-") + name, {"message"}, {}, std::nullopt});
    add(manifest, {std::string("deny-") + name, {}, {"message"}, std::nullopt});
  }
  return manifest;
}

}  // namespace

ModuleManifest fileSystemManifest();  // permission_catalogue_fs.cpp

namespace {

ModuleManifest openerManifest() {
  // The default names allow-open-url, allow-reveal-item-in-dir and allow-default-urls, leaving
  // open_path out. allow-default-urls is not one of the generated pairs; it is added just below,
  // so the default names it before it exists.
  ModuleManifest manifest =
      commandManifest("opener", {"open_path", "open_url", "reveal_item_in_dir"},
                      {"allow-open-url", "allow-reveal-item-in-dir", "allow-default-urls"});
  // This permission allows and denies no command; it only carries four scope entries, each under
  // the key "url" with a pattern for the mail, telephone or web URL forms. The manifest ends with
  // seven permissions.
  add(manifest,
      {"allow-default-urls",
       {},
       {},
       std::vector<ScopeEntry>{
           {"url", "mailto:*"}, {"url", "tel:*"}, {"url", "http://*"}, {"url", "https://*"}}});
  return manifest;
}

}  // namespace

// A linear scan in catalogue order. The key must match exactly, so "core" does not find
// "core:app"; the result is null when no manifest has the key.
const ModuleManifest* PermissionCatalogue::manifest(const std::string& key) const {
  for (const ModuleManifest& m : manifests) {
    if (m.key == key) return &m;
  }
  return nullptr;
}

// Sums the permissions over all manifests; the window manifest alone adds 156.
std::size_t PermissionCatalogue::permissionCount() const {
  std::size_t count = 0;
  for (const ModuleManifest& m : manifests) count += m.permissions.size();
  return count;
}

// Every manifest built in this file leaves its permission sets empty.
std::size_t PermissionCatalogue::permissionSetCount() const {
  std::size_t count = 0;
  for (const ModuleManifest& m : manifests) count += m.permissionSets.size();
  return count;
}

PermissionCatalogue buildPermissionCatalogue() {
  PermissionCatalogue catalogue;
  // The core manifest has no commands or permissions of its own; its default set names the
  // "default" set of nine core modules as "<key>:default". The push order below is the order in
  // which manifest() scans.
  catalogue.manifests.push_back(
      {"core",
       {"default",
        {"core:path:default", "core:event:default", "core:window:default", "core:webview:default",
         "core:app:default", "core:image:default", "core:resources:default", "core:menu:default",
         "core:tray:default"}},
       {},
       {}});
  catalogue.manifests.push_back(appManifest());
  // The event default lists listen and unlisten before emit and emit_to, unlike the command list;
  // allowAll keeps that order.
  catalogue.manifests.push_back(
      commandManifest("core:event", {"emit", "emit_to", "listen", "unlisten"},
                      allowAll({"listen", "unlisten", "emit", "emit_to"})));
  catalogue.manifests.push_back(
      commandManifest("core:image", {"from_bytes", "from_path", "new", "rgba", "size"},
                      allowAll({"new", "from_bytes", "from_path", "rgba", "size"})));
  catalogue.manifests.push_back(menuManifest());
  catalogue.manifests.push_back(
      commandManifest("core:path",
                      {"basename", "dirname", "extname", "is_absolute", "join", "normalize",
                       "resolve", "resolve_directory"},
                      allowAll({"resolve_directory", "resolve", "normalize", "join", "dirname",
                                "extname", "basename", "is_absolute"})));
  // One command, close, allowed by default.
  catalogue.manifests.push_back(commandManifest("core:resources", {"close"}, {"allow-close"}));
  catalogue.manifests.push_back(trayManifest());
  catalogue.manifests.push_back(webviewManifest());
  catalogue.manifests.push_back(windowManifest());
  catalogue.manifests.push_back(dialogManifest());
  catalogue.manifests.push_back(fileSystemManifest());
  // Logging has one command, allowed by default.
  catalogue.manifests.push_back(commandManifest("log", {"log"}, {"allow-log"}));
  catalogue.manifests.push_back(openerManifest());
  return catalogue;
}

}  // namespace quorvel::host
