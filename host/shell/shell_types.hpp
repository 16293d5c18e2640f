#pragma once
// Hooks through which the shell layer reaches the rest of the host. The shell knows nothing of
// the asset table, the grant or the dispatcher themselves; the start-up wires them in.
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::shell {

/// Answers a page call exactly once: ok with a JSON value, or not ok with a JSON string.
using Reply = std::function<void(bool ok, const nlohmann::json& valueOrError)>;

/// One answer of the application URL scheme.
struct SchemeAnswer {
  std::string body;
  std::string contentType;
};

/// The scheme's asset provider: a request path to an answer, or nothing (not found). Called on
/// worker threads, several at once: it must be safe to call from any thread.
using ServeAsset = std::function<std::optional<SchemeAnswer>(std::string_view requestPath)>;

/// nullopt when the grant allows a module command key, else the refusal text.
using RefusalCheck = std::function<std::optional<std::string>(std::string_view commandKey)>;

/// Takes an application command (no "plugin:" prefix); false when there is no such command.
/// When it returns true it calls the reply exactly once, later, on the GTK main loop.
using AppCommandHandler =
    std::function<bool(const std::string& command, const nlohmann::json& args, Reply reply)>;

/// nullopt when the opener's scope lets `url` go to the system, else the refusal text.
using UrlRefusalCheck = std::function<std::optional<std::string>(std::string_view url)>;

/// Hands a URI to the system's default handler; nullopt on success, else the error text.
using UriLauncher = std::function<std::optional<std::string>(const std::string& uri)>;

/// The file-system scope: which paths the page may read and write, and which it picked.
struct FileAccess {
  /// The resolved path (absolute, no links, no "..") that a command may touch, or nothing.
  std::function<std::optional<std::filesystem::path>(const std::filesystem::path&)> allowedTarget;
  std::function<void(const std::filesystem::path&)> allow;
  std::function<bool(const std::filesystem::path&)> isPicked;
};

}  // namespace quorvel::shell
