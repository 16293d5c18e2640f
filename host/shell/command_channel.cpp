#include "command_channel.hpp"

#include <exception>
#include <utility>

namespace quorvel::shell {
namespace {

constexpr std::string_view kModulePrefix = "plugin:";

std::string refusedByAcl(const std::string& key) {
  return "Command " + key + " not allowed by ACL";
}
std::string notFound(const std::string& key) {
  return "Command " + key + " not found";
}

// Wraps a one-shot answer so that a second call (a handler bug) is ignored.
Reply onceReply(std::function<void(std::string)> answer) {
  auto pending = std::make_shared<std::function<void(std::string)>>(std::move(answer));
  return [pending](bool ok, const nlohmann::json& value) {
    if (!*pending) return;
    auto deliver = std::exchange(*pending, nullptr);
    deliver(replyText(ok, value));
  };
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

std::string replyText(bool ok, const nlohmann::json& valueOrError) {
  nlohmann::json answer = ok ? nlohmann::json{{"ok", true}, {"value", valueOrError}}
                             : nlohmann::json{{"ok", false}, {"error", valueOrError}};
  // Text read from files may hold invalid UTF-8; it is replaced rather than failing the answer.
  return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

CommandChannel::CommandChannel(std::vector<Module> modules, RefusalCheck refusal,
                               AppCommandHandler appCommands, ModuleEnv& env)
    : modules_(std::move(modules)),
      refusal_(std::move(refusal)),
      appCommands_(std::move(appCommands)),
      env_(env) {}

void CommandChannel::handle(std::string_view pageUri, std::string_view messageText,
                            std::function<void(std::string)> answer) {
  Reply reply = onceReply(std::move(answer));
  const auto message = nlohmann::json::parse(messageText, nullptr, false);
  if (message.is_discarded() || !message.is_object() || !message.contains("command") ||
      !message["command"].is_string()) {
    reply(false, "invalid command message");
    return;
  }
  const std::string key = message["command"].get<std::string>();
  const nlohmann::json args = message.value("args", nlohmann::json::object());

  // Only the application's own pages may talk to the host, for module and application
  // commands alike; the grant holds no entry for any other origin.
  if (!isAppPageUri(pageUri)) {
    reply(false, refusedByAcl(key));
    return;
  }
  if (key.rfind(kModulePrefix, 0) == 0) {
    if (auto refusal = refusal_(key)) {
      reply(false, *refusal);
      return;
    }
    runModuleCommand(key, args, reply);
    return;
  }
  if (!appCommands_(key, args, reply)) reply(false, notFound(key));
}

void CommandChannel::runModuleCommand(const std::string& key, const nlohmann::json& args,
                                      const Reply& reply) {
  const auto bar = key.find('|');
  if (bar == std::string::npos) {
    reply(false, notFound(key));
    return;
  }
  const std::string moduleName = key.substr(kModulePrefix.size(), bar - kModulePrefix.size());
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
  reply(false, notFound(key));
}

}  // namespace quorvel::shell
