#pragma once
// The application URL scheme: every request is answered from the asset provider.
#include "shell/shell_types.hpp"
#include "shell/webkit_compat.hpp"

namespace quorvel::shell {

/// The address of a page of the application ("index.html" -> "quorvel://localhost/index.html").
std::string appPageUri(std::string_view page);

/// Registers the scheme on the context as secure and CORS-enabled, so that the page's fetch,
/// WebAssembly loading and web storage work as on a secure web origin.
void registerAppScheme(WebKitWebContext* context, ServeAsset serve);

}  // namespace quorvel::shell
