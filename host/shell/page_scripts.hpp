#pragma once
// The scripts the shell puts into its own pages before the page's scripts run.
#include <string>
#include <string_view>

namespace quorvel::shell {

/// The desktop marker and `window.__QUORVEL_BRIDGE__.invoke(command, args, options)`. The bridge
/// signs every message with `token` (hexadecimal digits), which it keeps out of the page's reach.
std::string bridgeScript(std::string_view token);

/// The dialog module's replacements of `window.alert` (returns at once) and `window.confirm`.
std::string_view messageBoxScript();

/// The opener module's click listener that hands outside links to the system.
std::string_view linkClickScript();

}  // namespace quorvel::shell
