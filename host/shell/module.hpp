#pragma once
// A shell module: a name, an optional page script and the handler of its commands.
#include <gtk/gtk.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "commands/command_keys.hpp"
#include "shell/shell_types.hpp"

namespace quorvel::shell {

/// What module handlers may use. Owned by the shell; `window` is null until the window exists.
struct ModuleEnv {
  GtkWindow* window = nullptr;
  FileAccess files;
  UrlRefusalCheck urlRefusal;  // unset: no address is opened
  UriLauncher launch;
};

/// Thrown by a handler to answer the call with an error text.
struct CommandError {
  std::string message;
};

/// Runs one command on the main loop. It either calls `reply` (now or later) or throws
/// CommandError / std::exception before replying; the channel turns a throw into an error answer.
using ModuleHandler = std::function<void(const std::string& command, const nlohmann::json& args,
                                         ModuleEnv& env, const Reply& reply)>;

/// The error text the page gets for the exception being handled: a CommandError's message, the
/// reason of a bad argument or of any other failure. Call only from inside a catch block.
std::string currentErrorText(const std::string& command);

/// The error for a command that the module does not have.
inline CommandError unknownCommand(const std::string& module, const std::string& command) {
  return CommandError{host::notFoundText(host::moduleCommandKey(module, command))};
}

struct Module {
  std::string name;
  std::string pageScript;  // empty when the module puts no script into the page
  ModuleHandler handle;
};

}  // namespace quorvel::shell
