#pragma once
// The scripts the shell puts into its own pages before the page's scripts run, and the one it
// runs in them to hand the page a close request.
#include <string>
#include <string_view>

namespace quorvel::shell {

/// The desktop marker and `window.__QUORVEL_BRIDGE__.invoke(command, args, options)`. The bridge
/// signs every message with `token` (hexadecimal digits), which it keeps out of the page's reach.
/// Its `onCloseRequest(handler)` lets the page take the window's close requests over;
/// `requestClose(ask)`, called by the host, hands one to that handler ({ask}) and answers whether
/// the page took it.
std::string bridgeScript(std::string_view token);

/// The host's call of the bridge's `requestClose`: true when the page took the request.
std::string closeRequestScript(bool ask);

/// The dialog module's replacements of `window.alert` (returns at once) and `window.confirm`.
std::string_view messageBoxScript();

/// The opener module's click listener that hands outside links to the system.
std::string_view linkClickScript();

}  // namespace quorvel::shell
