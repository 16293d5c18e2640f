#pragma once

#include <cstddef>
#include <string_view>

namespace quorvel {

struct Utf8CodePoint {
  char32_t value;
  std::size_t length;  // in bytes
};

// The code point of the UTF-8 sequence that starts at `text[at]` and its length; a byte that
// starts no whole sequence reads as U+FFFD, one byte long.
Utf8CodePoint utf8CodePointAt(std::string_view text, std::size_t at);

}  // namespace quorvel
