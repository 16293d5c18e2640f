#pragma once
// The scripts the shell puts into its own pages before the page's scripts run.
#include <string_view>

namespace quorvel::shell {

/// The desktop marker and `window.__QUORVEL_BRIDGE__.invoke(command, args, options)`.
std::string_view bridgeScript();

/// The dialog module's replacements of `window.alert` (returns at once) and `window.confirm`.
std::string_view messageBoxScript();

/// The opener module's click listener that hands outside links to the system.
std::string_view linkClickScript();

}  // namespace quorvel::shell
