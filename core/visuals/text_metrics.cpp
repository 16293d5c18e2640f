/*
 * Estimates how wide a text is and how far it reaches vertically, using per-face tables.
 * textAdvance decodes the UTF-8 text one code point at a time and sums each advance as an integer
 * count of thousandths of an em. It scales by the font size once, at the end: 1500 milli-em at
 * size 12 gives 18. textReach scales the face's ascent, descent and middle in the same way.
 */
#include "visuals/text_metrics.hpp"

#include <cstddef>

#include "i18n/utf8.hpp"
#include "visuals/text_metrics_table.hpp"

namespace quorvel {
namespace {

namespace table = text_metrics_table;

// Interface, and any value outside the three enumerators, falls through to the interface face.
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
  // Printable ASCII indexes kClasses directly. Other code points take the first class whose range
  // holds them. Code points in no class get the widest advance, so the estimate stays on the wide
  // side.
  if (c >= kFirstAscii && c <= kLastAscii) return table::kClasses[c - kFirstAscii].advance[face];
  for (const table::CharacterClass& characterClass : table::kClasses) {
    if (c >= characterClass.first && c <= characterClass.last) {
      return characterClass.advance[face];
    }
  }
  return table::kWidestAdvance[face];
}

}  // namespace

double textAdvance(std::string_view text, DrawingFont font, double fontSize) {
  const table::Face face = faceOf(font);
  unsigned long long milliEm = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto [c, length] = utf8CodePointAt(text, at);
    milliEm += advanceOf(c, face);
    at += length;
  }
  return static_cast<double>(milliEm) / 1000 * fontSize;
}

TextReach textReach(DrawingFont font, double fontSize) {
  const table::Reach& reach = table::kReach[faceOf(font)];
  const double em = fontSize / 1000;
  return {reach.ascent * em, reach.descent * em, reach.middle * em};
}

}  // namespace quorvel
