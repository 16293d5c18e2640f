#pragma once

#include <string_view>

namespace quorvel {

// The UTF-8 text without the leading and trailing white space that JavaScript's trim() removes:
// ASCII blanks and line ends, no-break spaces, the byte-order mark and the Unicode space
// separators (the ideographic space among them).
std::string_view trimJsWhitespace(std::string_view text);

}  // namespace quorvel
