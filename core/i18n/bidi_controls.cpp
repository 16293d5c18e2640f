#include "i18n/bidi_controls.hpp"

namespace quorvel {
namespace {

// The length of the control character's UTF-8 form at `at`, or 0 when none starts there.
std::size_t controlLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
  };
  if (byte(0) == 0xD8 && byte(1) == 0x9C) return 2;  // U+061C arabic letter mark
  if (byte(0) != 0xE2) return 0;
  const unsigned second = byte(1), third = byte(2);
  if (second == 0x80 && (third == 0x8E || third == 0x8F)) return 3;  // U+200E, U+200F
  if (second == 0x80 && third >= 0xAA && third <= 0xAE) return 3;    // U+202A to U+202E
  if (second == 0x81 && third >= 0xA6 && third <= 0xA9) return 3;    // U+2066 to U+2069
  return 0;
}

}  // namespace

std::string withoutBidiControls(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (const std::size_t length = controlLength(text, at); length > 0) {
      at += length;
    } else {
      result += text[at++];
    }
  }
  return result;
}

}  // namespace quorvel
