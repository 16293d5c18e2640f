// One http_get_json call as the host's dispatcher runs it, from the command line, so that page
// tests in Node can put the host's real fetch behind their fake bridge. Prints how the call
// settled as one JSON line: {"ok":true,"value":...} or {"ok":false,"error":"<the page's text>"}.
//
//   http_get_json_probe <url> [deadline in ms]
//
// Proxies are never used: the probe only ever talks to test servers on 127.0.0.1.
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "http/dispatcher_http_get_json.hpp"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: http_get_json_probe <url> [deadline-ms]\n";
    return 2;
  }
  auto deadline = quorvel::host::kHttpGetJsonDeadline;
  if (argc == 3) deadline = std::chrono::milliseconds(std::stol(argv[2]));
  const quorvel::host::EnvironmentLookup noProxies = [](const char*) -> std::optional<std::string> {
    return std::nullopt;
  };
  const auto outcome =
      quorvel::host::httpGetJson(nlohmann::json{{"url", argv[1]}}, deadline, noProxies);
  const nlohmann::json settled =
      outcome.ok ? nlohmann::json{{"ok", true}, {"value", outcome.valueOrError}}
                 : nlohmann::json{{"ok", false}, {"error", outcome.valueOrError}};
  std::cout << settled.dump() << '\n';
  return 0;
}
