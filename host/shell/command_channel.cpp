#include "shell/command_channel.hpp"

#include <exception>
#include <utility>

#include "commands/command_keys.hpp"
#include "json/bounded_json.hpp"
#include "shell/random_hex.hpp"

namespace quorvel::shell {

using host::isModuleCommandKey;
using host::kModuleCommandPrefix;
using host::notAllowedByAclText;
using host::notFoundText;

namespace {

// Wraps a one-shot answer so that a second call (a handler bug) is ignored.
Reply onceReply(std::function<void(std::string)> answer) {
  auto pending = std::make_shared<std::function<void(std::string)>>(std::move(answer));
  return [pending](bool ok, const nlohmann::json& value) {
    if (!*pending) return;
    auto deliver = std::exchange(*pending, nullptr);
    deliver(replyText(ok, value));
  };
}

// Compares without stopping at the first difference, so the time taken tells nothing of the token.
bool sameSecret(std::string_view given, std::string_view expected) {
  if (given.size() != expected.size() || expected.empty()) return false;
  unsigned char difference = 0;
  for (size_t i = 0; i < expected.size(); ++i)
    difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
  return difference == 0;
}

}  // namespace

std::string currentErrorText(const std::string& command) {
  try {
    throw;
  } catch (const CommandError& error) {
    return error.message;
  } catch (const nlohmann::json::exception& error) {
    return "invalid args for command " + command + ": " + error.what();
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "command " + command + " failed";
  }
}

bool isAppPageUri(std::string_view uri) {
  const std::string prefix = std::string(kAppScheme) + "://";
  return uri.substr(0, prefix.size()) == prefix;
}

std::string newBridgeToken() {
  return randomHex(32);
}

std::string replyText(bool ok, const nlohmann::json& valueOrError) {
  // Copying and writing the value recurse once per level.
  if (!host::withinJsonDepth(valueOrError)) return replyText(false, host::tooDeepText());
  nlohmann::json answer = ok ? nlohmann::json{{"ok", true}, {"value", valueOrError}}
                             : nlohmann::json{{"ok", false}, {"error", valueOrError}};
  // Text read from files may hold invalid UTF-8; it is replaced rather than failing the answer.
  return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

CommandChannel::CommandChannel(std::vector<Module> modules, RefusalCheck refusal,
                               AppCommandHandler appCommands, ModuleEnv& env,
                               std::string bridgeToken)
    : modules_(std::move(modules)),
      refusal_(std::move(refusal)),
      appCommands_(std::move(appCommands)),
      env_(env),
      bridgeToken_(std::move(bridgeToken)) {}

void CommandChannel::handle(std::string_view pageUri, std::string_view messageText,
                            std::function<void(std::string)> answer) {
  Reply reply = onceReply(std::move(answer));
  auto parsed = host::parseBoundedJson(messageText);
  if (auto* error = std::get_if<host::JsonError>(&parsed)) {
    reply(false, error->tooDeep ? error->text : "invalid command message");
    return;
  }
  const nlohmann::json& message = std::get<nlohmann::json>(parsed);
  if (!message.is_object() || !message.contains("command") || !message["command"].is_string()) {
    reply(false, "invalid command message");
    return;
  }
  const std::string key = message["command"].get<std::string>();
  const nlohmann::json args = message.value("args", nlohmann::json::object());

  // Only the bridge of the application's own main frame may talk to the host, for module and
  // application commands alike: the grant holds no entry for any other page or frame.
  const auto token = message.find("token");
  const bool fromBridge = token != message.end() && token->is_string() &&
                          sameSecret(token->get_ref<const std::string&>(), bridgeToken_);
  if (!fromBridge || !isAppPageUri(pageUri)) {
    reply(false, notAllowedByAclText(key));
    return;
  }
  if (isModuleCommandKey(key)) {
    if (auto refusal = refusal_(key)) {
      reply(false, *refusal);
      return;
    }
    runModuleCommand(key, args, reply);
    return;
  }
  if (!appCommands_(key, args, reply)) reply(false, notFoundText(key));
}

void CommandChannel::runModuleCommand(const std::string& key, const nlohmann::json& args,
                                      const Reply& reply) {
  const auto bar = key.find('|');
  if (bar == std::string::npos) {
    reply(false, notFoundText(key));
    return;
  }
  const std::string moduleName =
      key.substr(kModuleCommandPrefix.size(), bar - kModuleCommandPrefix.size());
  const std::string command = key.substr(bar + 1);
  for (const Module& module : modules_) {
    if (module.name != moduleName) continue;
    try {
      module.handle(command, args, env_, reply);
    } catch (...) {
      reply(false, currentErrorText(command));
    }
    return;
  }
  reply(false, notFoundText(key));
}

}  // namespace quorvel::shell
