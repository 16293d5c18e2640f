#pragma once
// The shell's event loop: GTK set-up, the start-up window at the first ready event, the
// start-up hook, and the loop until the window closes or the program is told to stop.
#include <functional>
#include <optional>
#include <string>

#include "shell/shell_window.hpp"

namespace quorvel::shell {

/// nullopt when start-up went well, else the error text (fatal).
using StartupHook = std::function<std::optional<std::string>()>;

/// Runs the application on the calling (main) thread and returns the exit status: 0 after the
/// window closed, 101 (with a message on standard error) when the toolkit cannot start or the
/// start-up hook fails. SIGTERM, SIGINT and SIGHUP close the window while it runs (see
/// ShellWindow::closeWithoutQuestion), and end the process at once again afterwards.
int runShell(ShellSetup setup, StartupHook hook);

}  // namespace quorvel::shell
