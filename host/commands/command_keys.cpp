/*
 * Builds module command keys and the two refusal texts, which quote a key verbatim.
 */
#include "commands/command_keys.hpp"

namespace quorvel::host {

// ("fs", "read") gives "plugin:fs|read".
std::string moduleCommandKey(std::string_view module, std::string_view command) {
  std::string key(kModuleCommandPrefix);
  key.append(module).append("|").append(command);
  return key;
}

std::string notAllowedByAclText(std::string_view key) {
  return "Command " + std::string(key) + " not allowed by ACL";
}

std::string notFoundText(std::string_view key) {
  return "Command " + std::string(key) + " not found";
}

}  // namespace quorvel::host
