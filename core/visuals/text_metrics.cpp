#include "visuals/text_metrics.hpp"

#include <cstddef>
#include <cstdint>

#include "visuals/text_metrics_table.hpp"

namespace quorvel {
namespace {

namespace table = text_metrics_table;

table::Face faceOf(DrawingFont font) {
  switch (font) {
    case DrawingFont::Monospace:
      return table::kMonospace;
    case DrawingFont::SansSerif:
      return table::kSansSerif;
    case DrawingFont::Interface:
      break;
  }
  return table::kInterface;
}

// The advance of one code point in thousandths of an em.
unsigned advanceOf(char32_t c, table::Face face) {
  constexpr char32_t kFirstAscii = 0x20;
  constexpr char32_t kLastAscii = 0x7e;
  if (c >= kFirstAscii && c <= kLastAscii) return table::kClasses[c - kFirstAscii].advance[face];
  for (const table::CharacterClass& characterClass : table::kClasses) {
    if (c >= characterClass.first && c <= characterClass.last) {
      return characterClass.advance[face];
    }
  }
  return table::kWidestAdvance[face];
}

// The code point that starts at `at`, and where the next one starts; a broken sequence reads as
// one unknown character a byte long.
char32_t nextCodePoint(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(at);
  const std::size_t length = lead < 0x80             ? 1
                             : (lead & 0xE0) == 0xC0 ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 0;
  if (length == 0 || at + length > text.size()) {
    at += 1;
    return 0xFFFD;
  }
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) {
      at += 1;
      return 0xFFFD;
    }
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  at += length;
  return c;
}

}  // namespace

double textAdvance(std::string_view text, DrawingFont font, double fontSize) {
  const table::Face face = faceOf(font);
  unsigned long long milliEm = 0;
  for (std::size_t at = 0; at < text.size();) milliEm += advanceOf(nextCodePoint(text, at), face);
  return static_cast<double>(milliEm) / 1000 * fontSize;
}

TextReach textReach(DrawingFont font, double fontSize) {
  const table::Reach& reach = table::kReach[faceOf(font)];
  const double em = fontSize / 1000;
  return {reach.ascent * em, reach.descent * em, reach.middle * em};
}

}  // namespace quorvel
