/*
 * Trims JavaScript white space from both ends of UTF-8 text and returns a view into the caller's
 * text. It decodes code points forward from the front and backward from the back.
 */
#include "i18n/js_whitespace.hpp"

#include <cstddef>
#include <cstdint>

#include "i18n/utf8.hpp"

namespace quorvel {
namespace {

bool isJsWhitespace(char32_t c) {
  switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
      return true;
    default:
      return c >= 0x2000 && c <= 0x200A;
  }
}

// Start of the code point that ends just before `end`.
std::size_t previousStart(std::string_view text, std::size_t end) {
  // Steps back over at most two continuation bytes. That is enough for every white space listed,
  // since each is at most three bytes long.
  std::size_t start = end - 1;
  while (start > 0 && end - start < 3 && (static_cast<std::uint8_t>(text[start]) & 0xC0) == 0x80)
    --start;
  return start;
}

}  // namespace

std::string_view trimJsWhitespace(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const auto [c, length] = utf8CodePointAt(text, begin);
    if (!isJsWhitespace(c)) break;
    begin += length;
  }
  std::size_t end = text.size();
  while (end > begin) {
    const std::size_t start = previousStart(text, end);
    const auto [c, length] = utf8CodePointAt(text, start);
    // Trimming stops when the decoded character does not end exactly at end, as in broken UTF-8.
    if (start + length != end || !isJsWhitespace(c)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

}  // namespace quorvel
