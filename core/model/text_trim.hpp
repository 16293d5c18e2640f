#pragma once

#include <string_view>

namespace quorvel {

// The text without leading and trailing white space, as JavaScript's String.prototype.trim
// sees it: ASCII blanks and line ends, no-break spaces, the byte-order mark, the line and
// paragraph separators and every Unicode space separator. The text is UTF-8.
std::string_view trimJsWhitespace(std::string_view text);

}  // namespace quorvel
