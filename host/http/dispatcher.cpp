#include "http/dispatcher.hpp"

#include "http/dispatcher_http_get_json.hpp"
#include "http/http_client_proxy.hpp"

namespace quorvel::host {

bool dispatchCommand(const std::string& command, const nlohmann::json& args, CommandReply reply) {
  // Exact, case-sensitive: "HTTP_GET_JSON" or a trailing blank is no command of ours.
  if (command != kHttpGetJsonCommand) return false;
  startHttpGetJson(args, kHttpGetJsonDeadline, processEnvironment(), std::move(reply));
  return true;
}

}  // namespace quorvel::host
