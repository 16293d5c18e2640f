/*
 * Reads the drawing size out of SVG text by plain string search, without parsing the XML, and
 * scales a rasterised image into a page box. firstAttribute finds a quoted attribute value, and
 * viewBoxSize and plainLength read numbers from it through readDecimalText. svgPixelSize tries
 * those two in that order and otherwise falls back to a fixed size. fitImageSize then works in
 * millimetres from the resulting ratio.
 */
#include "reports/image_size.hpp"

#include <cmath>
#include <optional>
#include <vector>

#include "i18n/js_number.hpp"

namespace quorvel {
namespace {

bool isAttributeSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool anyValue(std::string_view) {
  return true;
}

bool digitsAndPoints(std::string_view value) {
  if (value.empty()) return false;
  for (const char c : value) {
    if (c != '.' && (c < '0' || c > '9')) return false;
  }
  return true;
}

// The quoted value of the first `name=` in the text whose value `accept` takes, with blanks
// allowed around "=". A match must not be the tail of a longer name (stroke-width is not width).
std::optional<std::string_view> firstAttribute(std::string_view text, std::string_view name,
                                               bool singleQuotes,
                                               bool (*accept)(std::string_view) = anyValue) {
  for (std::size_t at = text.find(name); at != std::string_view::npos;
       at = text.find(name, at + 1)) {
    // Requiring a blank or the start of the text before the name rejects longer names that end in
    // it.
    if (at > 0 && !isAttributeSpace(text[at - 1])) continue;
    std::size_t i = at + name.size();
    while (i < text.size() && isAttributeSpace(text[i])) ++i;
    // A name not followed by "=" is ordinary text rather than this attribute, so the search goes
    // on.
    if (i >= text.size() || text[i] != '=') continue;
    ++i;
    while (i < text.size() && isAttributeSpace(text[i])) ++i;
    // The text ends right after "=", so no later match can exist.
    if (i >= text.size()) return std::nullopt;
    const char quote = text[i];
    // An unquoted value, or a single-quoted one where only double quotes are allowed, skips this
    // match.
    if (quote != '"' && !(singleQuotes && quote == '\'')) continue;
    const std::size_t end = text.find(quote, i + 1);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view value = text.substr(i + 1, end - i - 1);
    // A value that accept rejects sends the search on to the next occurrence of the name.
    if (accept(value)) return value;
  }
  return std::nullopt;
}

std::optional<PixelSize> viewBoxSize(std::string_view svg) {
  const auto value = firstAttribute(svg, "viewBox", true);
  if (!value) return std::nullopt;
  std::vector<double> numbers;
  std::size_t i = 0;
  while (i < value->size()) {
    const char c = (*value)[i];
    // Blanks and commas both separate numbers, so "0,0 100 50" and "0 0 100 50" both read as 100 ×
    // 50.
    if (isAttributeSpace(c) || c == ',') {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < value->size() && !isAttributeSpace((*value)[end]) && (*value)[end] != ',') ++end;
    const auto number = readDecimalText(value->substr(i, end - i));
    if (!number || !std::isfinite(*number)) return std::nullopt;
    numbers.push_back(*number);
    i = end;
  }
  // Exactly four numbers are needed, and only the last two, width and height, must be above zero.
  if (numbers.size() != 4 || !(numbers[2] > 0) || !(numbers[3] > 0)) return std::nullopt;
  return PixelSize{numbers[2], numbers[3]};
}

// A value made of digits and points only, read as far as it is a number ("1.5.2" reads 1.5).
std::optional<double> plainLength(std::string_view svg, std::string_view name) {
  // Only double quotes are allowed, and the value must hold only digits and points, so "100px" or
  // "50%" makes the search skip to a later attribute of that name.
  const auto value = firstAttribute(svg, name, false, digitsAndPoints);
  if (!value) return std::nullopt;
  // With no point, find gives npos, npos + 1 wraps to 0 and the second search finds nothing, so
  // the whole value is read. For "1.5.2" the second point is at index 3, which cuts the value to
  // "1.5".
  const std::size_t secondPoint = value->find('.', value->find('.') + 1);
  const auto number = readDecimalText(value->substr(0, secondPoint));
  return number && *number > 0 ? number : std::nullopt;
}

}  // namespace

PixelSize svgPixelSize(std::string_view svg) {
  if (const auto size = viewBoxSize(svg)) return *size;
  const auto width = plainLength(svg, "width");
  const auto height = plainLength(svg, "height");
  // Width and height count only as a pair; one without the other falls back to the fixed size.
  if (width && height) return {*width, *height};
  return fallbackSvgSize;
}

ImageSizeMm fitImageSize(PixelSize pixels, const ImageBox& box) {
  // Every size svgPixelSize returns is above zero, so for those sizes this ratio is finite.
  const double ratio = pixels.height / pixels.width;
  // Example: 800 × 200 pixels in a 180 × 40 mm box gives ratio 0.25 and 180 × 45. That is too
  // tall, so the height becomes 40 and the width 40 / 0.25 = 160.
  ImageSizeMm size{box.maxWidthMm, box.maxWidthMm * ratio};
  if (size.height > box.maxHeightMm) {
    size.height = box.maxHeightMm;
    size.width = size.height / ratio;
  }
  return size;
}

}  // namespace quorvel
