#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "context/permission_catalogue.hpp"

namespace quorvel::host {

// Where a command comes from: a page of the application URL scheme, or any other address.
enum class CommandOrigin { LocalPage, RemotePage };

struct CommandGrant {
  std::optional<std::uint64_t> scopeId;
  std::vector<std::string> windowLabels;  // wildcard patterns
  std::vector<std::string> webviewLabels;
  CommandOrigin origin = CommandOrigin::LocalPage;
};

struct PermissionScope {
  std::vector<ScopeEntry> allow;
  std::vector<ScopeEntry> deny;
};

// What the page may ask of the shell's modules, keyed by command ("plugin:fs|read_text_file").
// Read-only after it is built; safe to share between threads.
class PermissionGrant {
 public:
  PermissionGrant(std::map<std::string, std::vector<CommandGrant>> allowed,
                  std::map<std::string, std::vector<CommandGrant>> denied,
                  std::map<std::uint64_t, PermissionScope> commandScopes,
                  std::map<std::string, PermissionScope> globalScopes);

  // Nothing when the command may run, else the refusal text for the page:
  // "Command <key> not allowed by ACL". Commands without the "plugin:" prefix are the
  // application's own: unchecked from the local page, refused from any other.
  std::optional<std::string> refusal(std::string_view commandKey,
                                     std::string_view windowLabel = "main",
                                     CommandOrigin origin = CommandOrigin::LocalPage) const;

  // Nothing when the opener may hand `url` to the system, else
  // "Not allowed to open url <url>".
  std::optional<std::string> openUrlRefusal(std::string_view url) const;

  const std::map<std::string, std::vector<CommandGrant>>& allowedCommands() const {
    return allowed_;
  }
  const std::map<std::string, PermissionScope>& globalScopes() const { return globalScopes_; }
  const std::map<std::uint64_t, PermissionScope>& commandScopes() const { return commandScopes_; }

 private:
  std::map<std::string, std::vector<CommandGrant>> allowed_;
  std::map<std::string, std::vector<CommandGrant>> denied_;
  std::map<std::uint64_t, PermissionScope> commandScopes_;
  std::map<std::string, PermissionScope> globalScopes_;
};

// The grant of the page: exactly the module commands it uses, for the window "main" and the
// local page.
PermissionGrant buildPageGrant();

// The refusal of a file-system command for a path outside the file scope.
std::string forbiddenPathText(std::string_view path);

// The refusal of open_path for a path the user did not pick or save in this run.
std::string openPathRefusalText(std::string_view path);

}  // namespace quorvel::host
