/*
 * Serves the page's "opener" commands and the window's link clicks. An address must pass the env's
 * scope check and the scheme check in isOpenableUrl. A path must be absolute and picked in this
 * run. Either then goes to env.launch, and any error text it returns comes back as a CommandError.
 */
#include "shell/opener_module.hpp"

#include <gio/gio.h>

#include <array>
#include <filesystem>

#include "shell/page_path.hpp"
#include "shell/page_scripts.hpp"

namespace quorvel::shell {
namespace {

std::string fileUri(const std::filesystem::path& path) {
  GError* error = nullptr;
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, &error);
  if (!uri) {
    std::string message = error->message;
    g_error_free(error);
    throw CommandError{message};
  }
  std::string text(uri);
  g_free(uri);
  return text;
}

void launch(const std::string& uri, ModuleEnv& env) {
  if (!env.launch) throw CommandError{"no handler to open " + uri};
  if (auto error = env.launch(uri)) throw CommandError{*error};
}

void handleOpener(const std::string& command, const nlohmann::json& args, ModuleEnv& env,
                  const Reply& reply) {
  if (command == "open_url") {
    openUrl(args.at("url").get<std::string>(), env);
    reply(true, nullptr);
  } else if (command == "open_path") {
    const std::string text = args.at("path").get<std::string>();
    const std::optional<std::filesystem::path> path = pathFromPage(text);
    // A missing isPicked hook counts as a refusal, so a window set up without a file scope opens
    // no path at all.
    if (!path || !env.files.isPicked || !env.files.isPicked(*path))
      throw CommandError{"Not allowed to open path " + text};
    launch(fileUri(*path), env);
    reply(true, nullptr);
  } else {
    throw unknownCommand("opener", command);
  }
}

}  // namespace

bool isOpenableUrl(const std::string& url) {
  GUri* uri = g_uri_parse(url.c_str(), G_URI_FLAGS_NONE, nullptr);
  if (!uri) return false;
  const std::string scheme = g_uri_get_scheme(uri);  // GLib gives it in lower case
  const char* host = g_uri_get_host(uri);
  const bool web = scheme == "http" || scheme == "https";
  const bool ok = (web && host && *host) || scheme == "mailto" || scheme == "tel";
  g_uri_unref(uri);
  return ok;
}

void openUrl(const std::string& url, ModuleEnv& env) {
  // The scope check runs before the scheme check, so a scope refusal's own text is what the page
  // receives.
  if (!env.urlRefusal) throw CommandError{"Not allowed to open url " + url};
  if (auto refusal = env.urlRefusal(url)) throw CommandError{*refusal};
  if (!isOpenableUrl(url)) throw CommandError{"Not allowed to open url " + url};
  launch(url, env);
}

Module openerModule() {
  return Module{"opener", std::string(linkClickScript()), handleOpener};
}

UriLauncher systemUriLauncher() {
  return [](const std::string& uri) -> std::optional<std::string> {
    GError* error = nullptr;
    if (g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error)) return std::nullopt;
    // A failure that leaves no GError still yields a message naming the URI.
    std::string message = error ? error->message : "cannot open " + uri;
    if (error) g_error_free(error);
    return message;
  };
}

}  // namespace quorvel::shell
