#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace quorvel::host {

/// Settles one page call: `ok` true with the value, or false with the error (a JSON string).
using CommandReply = std::function<void(bool ok, const nlohmann::json& valueOrError)>;

/// Takes an application command from the shell's command channel (main thread).
///
/// Returns false when the name is no application command of the host (compared exactly); the
/// shell then rejects the call itself and `reply` is never called. Returns true when the call was
/// taken: the work runs on the async task pool and `reply` is called exactly once, later, on the
/// GTK main loop (the default main context), never from inside this function.
bool dispatchCommand(const std::string& command, const nlohmann::json& args, CommandReply reply);

}  // namespace quorvel::host
