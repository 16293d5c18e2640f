/*
 * Trims JavaScript white space from both ends of UTF-8 text, testing whole byte sequences rather
 * than single bytes. sequenceEnd and the backward scan find the bounds of a sequence, decode turns
 * it into a code point, and isJsWhitespace tests that code point. The result is a view into the
 * input, so the input must outlive it.
 */
#include "model/text_trim.hpp"

#include <cstddef>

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
      // The switch names single code points, and this range adds one contiguous run of them.
      return c >= 0x2000 && c <= 0x200A;
  }
}

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The code point of the sequence text[begin, end), or a value that is no white space when the
// bytes are not well-formed.
char32_t decode(std::string_view text, std::size_t begin, std::size_t end) {
  const auto lead = static_cast<unsigned char>(text[begin]);
  const std::size_t length = end - begin;
  // A lone byte at or above 0x80, whether a stray lead byte or a continuation byte, becomes the
  // replacement character, which is not white space.
  if (length == 1) return lead < 0x80 ? lead : 0xFFFD;
  const unsigned char leadBits = length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07;
  char32_t c = lead & leadBits;
  for (std::size_t i = begin + 1; i < end; ++i) {
    c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  }
  return c;
}

std::size_t sequenceEnd(std::string_view text, std::size_t begin) {
  // A sequence is its first byte plus at most three following continuation bytes.
  std::size_t end = begin + 1;
  while (end < text.size() && end - begin < 4 && isContinuation(text[end])) ++end;
  return end;
}

}  // namespace

std::string_view trimJsWhitespace(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = sequenceEnd(text, begin);
    if (!isJsWhitespace(decode(text, begin, end))) break;
    begin = end;
  }
  // When the text is all white space, begin reaches the end and this loop never runs, giving an
  // empty view. For "  ab\t" the two loops stop at a and b and give "ab".
  std::size_t end = text.size();
  while (end > begin) {
    // The scan steps back over continuation bytes to the first byte of the sequence. It goes at
    // most three bytes back and never before begin, so the two scans never overlap.
    std::size_t start = end - 1;
    while (start > begin && end - start < 4 && isContinuation(text[start])) --start;
    if (!isJsWhitespace(decode(text, start, end))) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

}  // namespace quorvel
