#pragma once
// The page's command keys and the refusal texts of a command that the grant does not allow or
// that no handler has: shared by the shell's command channel, which receives the commands, and
// the context's grant, which judges them.
#include <string>
#include <string_view>

namespace quorvel::host {

/// A shell module's command is keyed "plugin:<module>|<command>"; any other key is one of the
/// application's own commands.
inline constexpr std::string_view kModuleCommandPrefix = "plugin:";

inline bool isModuleCommandKey(std::string_view key) {
  return key.starts_with(kModuleCommandPrefix);
}

std::string moduleCommandKey(std::string_view module, std::string_view command);

/// "Command <key> not allowed by ACL".
std::string notAllowedByAclText(std::string_view key);

/// "Command <key> not found": no handler has the key.
std::string notFoundText(std::string_view key);

}  // namespace quorvel::host
