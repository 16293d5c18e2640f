#pragma once
#include <string>

#include "shell/module.hpp"

namespace quorvel::shell {

/// True for the addresses the opener hands to the system: http and https with a host, mailto, tel.
bool isOpenableUrl(const std::string& url);

/// Opens an address with the system (through the env's launcher) when the opener's scope
/// (`env.urlRefusal`) allows it and it is openable; throws CommandError with the scope's refusal
/// or "Not allowed to open url ..." otherwise.
void openUrl(const std::string& url, ModuleEnv& env);

/// The "opener" module: open_url and open_path (only files picked or saved in this run), with the
/// link-click page script.
Module openerModule();

/// The system's default handler for a URI, through GIO; never a command line.
UriLauncher systemUriLauncher();

}  // namespace quorvel::shell
