#pragma once

#include <string_view>

namespace quorvel::host {

/// The trusted root certificates compiled into the executable (a PEM bundle taken from the build
/// machine's CA certificate set). The system's certificate store is never read at run time.
std::string_view embeddedRootCertificates();

}  // namespace quorvel::host
