/*
 * Implements the "dialog" and "window" modules that the command channel routes to. A message box
 * is put on screen and answered at once. A file chooser is answered only when the user responds:
 * showChooser keeps the reply in a heap PendingChoice that the response signal hands to onChoice.
 * onChoice then adds each chosen path to the file scope, frees that state, destroys the chooser
 * and replies. Bad arguments throw, and the channel turns the throw into an error answer.
 */
#include "shell/dialog_module.hpp"

#include <gtk/gtk.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/page_scripts.hpp"

namespace quorvel::shell {
namespace {

// A missing or null key gives an empty string; a value of another JSON type throws, which the
// channel reports as invalid args.
std::string optionalText(const nlohmann::json& args, const char* key) {
  if (!args.contains(key) || args[key].is_null()) return {};
  return args[key].get<std::string>();
}

// A missing or null key is false; a non-boolean value throws.
bool optionalFlag(const nlohmann::json& args, const char* key) {
  return args.contains(key) && !args[key].is_null() && args[key].get<bool>();
}

// Any other kind, including an empty one, is shown as information.
GtkMessageType messageType(const std::string& kind) {
  if (kind == "warning") return GTK_MESSAGE_WARNING;
  if (kind == "error") return GTK_MESSAGE_ERROR;
  return GTK_MESSAGE_INFO;
}

// Shown without a modal loop: the page's call is answered as soon as the box is on screen.
void showMessage(const nlohmann::json& args, ModuleEnv& env) {
  const std::string message = args.at("message").get<std::string>();
  const std::string title = optionalText(args, "title");
  GtkWidget* box = gtk_message_dialog_new(env.window, GTK_DIALOG_DESTROY_WITH_PARENT,
                                          messageType(optionalText(args, "kind")), GTK_BUTTONS_OK,
                                          "%s", message.c_str());
  gtk_window_set_title(GTK_WINDOW(box), title.empty() ? "" : title.c_str());
  // The box destroys itself on any response, closing included, so nothing keeps a pointer to it
  // after it is shown.
  g_signal_connect(box, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
  gtk_widget_show(box);
}

// Each spec must have "name" and "extensions"; at() throws when either is missing. An extension
// "Json" adds "*.json" and "*.JSON"; "*" adds a match-all pattern.
void addFilters(GtkFileChooser* chooser, const nlohmann::json& args) {
  if (!args.contains("filters") || args["filters"].is_null()) return;
  for (const auto& spec : args["filters"]) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, spec.at("name").get<std::string>().c_str());
    for (const auto& extension : spec.at("extensions")) {
      const std::string ext = extension.get<std::string>();
      if (ext == "*") {
        gtk_file_filter_add_pattern(filter, "*");
        continue;
      }
      // Patterns are case-sensitive; match the lower- and upper-case spellings alike.
      gchar* lower = g_ascii_strdown(ext.c_str(), -1);
      gchar* upper = g_ascii_strup(ext.c_str(), -1);
      gtk_file_filter_add_pattern(filter, (std::string("*.") + lower).c_str());
      gtk_file_filter_add_pattern(filter, (std::string("*.") + upper).c_str());
      g_free(lower);
      g_free(upper);
    }
    gtk_file_chooser_add_filter(chooser, filter);
  }
}

// An absolute folder only sets the folder. "/home/u/x.txt" opens in /home/u, where saving proposes
// the name x.txt and opening selects that file. A relative "x.txt" only proposes the name when
// saving and is ignored when opening. A failed is_directory check counts as not a folder.
void applyDefaultPath(GtkFileChooser* chooser, const std::string& text, bool saving) {
  if (text.empty()) return;
  const std::filesystem::path path(text);
  std::error_code error;
  if (path.is_absolute() && std::filesystem::is_directory(path, error)) {
    gtk_file_chooser_set_current_folder(chooser, path.c_str());
    return;
  }
  if (path.is_absolute() && path.has_parent_path())
    gtk_file_chooser_set_current_folder(chooser, path.parent_path().c_str());
  if (saving)
    gtk_file_chooser_set_current_name(chooser, path.filename().c_str());
  else if (path.is_absolute())
    gtk_file_chooser_set_filename(chooser, path.c_str());
}

// Lives from showChooser until onChoice, which deletes it.
struct PendingChoice {
  Reply reply;
  ModuleEnv* env;
  bool multiple;
};

void onChoice(GtkDialog* dialog, gint response, gpointer data) {
  auto* pending = static_cast<PendingChoice*>(data);
  nlohmann::json value = nullptr;
  if (response == GTK_RESPONSE_ACCEPT) {
    std::vector<std::string> paths;
    GSList* names = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(dialog));
    for (GSList* item = names; item; item = item->next) {
      paths.emplace_back(static_cast<const char*>(item->data));
      // Each path joins the scope before the reply, so an fs command that follows can use it.
      if (pending->env->files.allow) pending->env->files.allow(paths.back());
    }
    g_slist_free_full(names, g_free);
    // With multiple the answer is an array; otherwise it is the first path, or null when there is
    // none. Cancelling or closing also answers null.
    if (pending->multiple)
      value = paths;
    else if (!paths.empty())
      value = paths.front();
  }
  // The reply is copied out because it belongs to the state deleted next.
  auto reply = pending->reply;
  delete pending;
  gtk_widget_destroy(GTK_WIDGET(dialog));
  reply(true, value);
}

void showChooser(const nlohmann::json& args, ModuleEnv& env, const Reply& reply, bool saving) {
  // A save chooser ignores "directory" and "multiple".
  const bool directory = !saving && optionalFlag(args, "directory");
  const bool multiple = !saving && optionalFlag(args, "multiple");
  const GtkFileChooserAction action = saving      ? GTK_FILE_CHOOSER_ACTION_SAVE
                                      : directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                                  : GTK_FILE_CHOOSER_ACTION_OPEN;
  std::string title = optionalText(args, "title");
  if (title.empty()) title = saving ? "Save" : "Open";
  // GTK reads a path up to its first NUL: such a default would name another file than it shows.
  const std::string defaultPath = optionalText(args, "defaultPath");
  // This throws before any widget exists, so a refused call leaves nothing on screen.
  if (defaultPath.find('\0') != std::string::npos) throw CommandError{"invalid default path"};
  GtkWidget* dialog =
      gtk_file_chooser_dialog_new(title.c_str(), env.window, action, "_Cancel", GTK_RESPONSE_CANCEL,
                                  saving ? "_Save" : "_Open", GTK_RESPONSE_ACCEPT, nullptr);
  auto* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_select_multiple(chooser, multiple);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, saving);
  gtk_file_chooser_set_local_only(chooser, TRUE);
  // Filters are left out when choosing a folder.
  if (!directory) addFilters(chooser, args);
  applyDefaultPath(chooser, defaultPath, saving);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  auto* pending = new PendingChoice{reply, &env, multiple};
  g_signal_connect(dialog, "response", G_CALLBACK(onChoice), pending);
  gtk_widget_show(dialog);
}

void handleDialog(const std::string& command, const nlohmann::json& args, ModuleEnv& env,
                  const Reply& reply) {
  if (command == "message") {
    showMessage(args, env);
    // The call is answered at once, before the user closes the box.
    reply(true, nullptr);
  } else if (command == "open") {
    showChooser(args, env, reply, false);
  } else if (command == "save") {
    showChooser(args, env, reply, true);
  } else {
    throw unknownCommand("dialog", command);
  }
}

void handleWindow(const std::string& command, const nlohmann::json& args, ModuleEnv& env,
                  const Reply& reply) {
  if (command != "set_title") throw unknownCommand("window", command);
  const std::string title = args.at("title").get<std::string>();
  // Before the window exists, the title is dropped but the call still succeeds.
  if (env.window) gtk_window_set_title(env.window, title.c_str());
  reply(true, nullptr);
}

}  // namespace

Module dialogModule() {
  // Only the dialog module carries a page script; the window module puts none into the page.
  return Module{"dialog", std::string(messageBoxScript()), handleDialog};
}

Module windowModule() {
  return Module{"window", "", handleWindow};
}

}  // namespace quorvel::shell
