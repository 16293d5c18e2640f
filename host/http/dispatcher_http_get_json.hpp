#pragma once

#include <chrono>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "http/dispatcher.hpp"
#include "http/http_client_proxy.hpp"

namespace quorvel::host {

inline constexpr char kHttpGetJsonCommand[] = "http_get_json";

/// The deadline of one http_get_json call: the whole exchange, redirects and body included.
inline constexpr std::chrono::milliseconds kHttpGetJsonDeadline{30'000};

/// The most redirects one call follows.
inline constexpr int kMaxRedirects = 10;

/// The largest body one call reads; a release manifest is a few kilobytes.
inline constexpr std::size_t kMaxBodyBytes = std::size_t{8} << 20;

/// The failure text for a body over kMaxBodyBytes, announced or read.
inline constexpr char kBodyTooLargeText[] = "RESPONSE_TOO_LARGE";

/// How one call settles: the value, or a JSON string with the failure text.
struct CommandOutcome {
  bool ok = false;
  nlohmann::json valueOrError;
};

/// Runs one http_get_json call to its end on the calling thread (blocking): decodes {url: text}
/// from `args`, fetches the address and parses the body as JSON. `deadline` runs from sending the
/// first request to the end of parsing; `env` supplies the proxy variables. A body over
/// kMaxBodyBytes fails with kBodyTooLargeText, one nested deeper than kMaxJsonDepth with the
/// JSON layer's text, so no answer grows without bound.
CommandOutcome httpGetJson(const nlohmann::json& args, std::chrono::milliseconds deadline,
                           const EnvironmentLookup& env);

/// Starts `httpGetJson` as a detached task on the async task pool; `reply` is called once on the
/// GTK main loop with its outcome. Returns at once.
void startHttpGetJson(nlohmann::json args, std::chrono::milliseconds deadline,
                      EnvironmentLookup env, CommandReply reply);

}  // namespace quorvel::host
