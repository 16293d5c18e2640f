#pragma once
// The page-to-host command channel without the toolkit: it reads one page message
// ({command, args, token} as JSON text), applies the sender, origin and permission checks, and
// routes the call to a module or to the application-command handler. Runs on the main loop.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/module.hpp"
#include "shell/shell_types.hpp"

namespace quorvel::shell {

/// The scheme the application's own pages are served from.
inline constexpr std::string_view kAppScheme = "quorvel";

/// True for an address of the application's own scheme ("quorvel://...").
bool isAppPageUri(std::string_view uri);

/// The page-side answer for a reply: {"ok":true,"value":...} or {"ok":false,"error":"..."}. A
/// value nested too deep for the page's side is answered as an error instead.
std::string replyText(bool ok, const nlohmann::json& valueOrError);

/// A fresh random secret for one window's bridge: 64 hexadecimal digits.
std::string newBridgeToken();

class CommandChannel {
 public:
  /// `bridgeToken` is the secret that only the bridge in the main frame knows; every message must
  /// carry it, so frames inside the page, which reach the raw message handler too, are refused.
  CommandChannel(std::vector<Module> modules, RefusalCheck refusal, AppCommandHandler appCommands,
                 ModuleEnv& env, std::string bridgeToken);

  /// Handles one message ({command, args, token} as JSON text) from the page at `pageUri`;
  /// `answer` receives the reply text once.
  void handle(std::string_view pageUri, std::string_view messageText,
              std::function<void(std::string)> answer);

  const std::string& bridgeToken() const { return bridgeToken_; }

  const std::vector<Module>& modules() const { return modules_; }

 private:
  void runModuleCommand(const std::string& key, const nlohmann::json& args, const Reply& reply);

  std::vector<Module> modules_;
  RefusalCheck refusal_;
  AppCommandHandler appCommands_;
  ModuleEnv& env_;
  std::string bridgeToken_;
};

}  // namespace quorvel::shell
