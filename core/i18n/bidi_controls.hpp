#pragma once

// Bidirectional formatting characters, which change the order in which the text around them is
// shown: a name holding a right-to-left override can show "report_fdp.exe" as "report_exe.pdf".

#include <string>
#include <string_view>

namespace quorvel {

// The UTF-8 text without U+061C, U+200E, U+200F, U+202A to U+202E and U+2066 to U+2069; every
// other byte stays as it is.
std::string withoutBidiControls(std::string_view text);

}  // namespace quorvel
