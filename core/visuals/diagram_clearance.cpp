/*
 * Measures texts in the diagram's monospace font and keeps lines and block outlines off them.
 * svgLineClearOf handles level and upright lines on a single axis: it collects the stretches along
 * the line where a text's box meets the stroke, widens each by a clearance, merges them by sorting
 * and sweeping, and draws the free pieces in the line's own direction. appendPlatesUnder leaves
 * the outline as it is. Instead it adds paper-coloured rects over the part of a text's box outside
 * the rectangle's fill; these are meant to be painted before the text.
 */
#include "visuals/diagram_clearance.hpp"

#include <algorithm>
#include <utility>

#include "visuals/diagram_elements.hpp"
#include "visuals/text_metrics.hpp"

namespace quorvel {
namespace {

// What a broken line keeps free above and below (or before and after) a text.
constexpr double kLineClearance = 1;

// Open intervals: ranges that only touch at an end do not overlap, e.g. (0, 2) and (2, 5) give
// false.
bool overlaps(double low, double high, double otherLow, double otherHigh) {
  return low < otherHigh && otherLow < high;
}

// Empty or inverted plates are dropped, so appendPlatesUnder can pass all four sides even when
// some of them clip to nothing.
void appendPlate(SvgElements& out, double left, double top, double right, double bottom) {
  if (right <= left || bottom <= top) return;
  SvgElement plate("rect");
  plate.set("x", left).set("y", top).set("width", right - left).set("height", bottom - top);
  out.push_back(std::move(plate.set("fill", diagramColors.paper)));
}

}  // namespace

TextBox diagramTextBox(TextSpan span, double y, double fontSize, TextBaseline baseline) {
  const TextReach reach = textReach(DrawingFont::Monospace, fontSize);
  // With a middle baseline the box moves by the font's middle reach; with an alphabetic one it
  // spans ascent above y and descent below it.
  const double shift = baseline == TextBaseline::Middle ? reach.middle : 0;
  return {span.left, y - reach.ascent + shift, span.right, y + reach.descent + shift};
}

SvgElements svgLineClearOf(const std::vector<TextBox>& texts, double x1, double y1, double x2,
                           double y2, std::string_view stroke, double strokeWidth,
                           std::optional<std::string_view> dashArray) {
  const bool upright = x1 == x2;
  // A slanted line is returned whole, without checking any text.
  if (!upright && y1 != y2) return {svgLine(x1, y1, x2, y2, stroke, strokeWidth, dashArray)};
  // Along the line and across it; the stroke covers half its width on each side.
  const double across = upright ? x1 : y1;
  const double from = upright ? y1 : x1;
  const double to = upright ? y2 : x2;
  const double low = std::min(from, to);
  const double high = std::max(from, to);
  const double half = strokeWidth / 2;
  std::vector<std::pair<double, double>> blocked;
  for (const TextBox& box : texts) {
    const double acrossLow = upright ? box.left : box.top;
    const double acrossHigh = upright ? box.right : box.bottom;
    const double alongLow = upright ? box.top : box.left;
    const double alongHigh = upright ? box.bottom : box.right;
    if (overlaps(across - half, across + half, acrossLow, acrossHigh) &&
        overlaps(low, high, alongLow, alongHigh)) {
      // Widened by the clearance, so a piece stops 1 unit short of the text's box.
      blocked.emplace_back(alongLow - kLineClearance, alongHigh + kLineClearance);
    }
  }
  if (blocked.empty()) return {svgLine(x1, y1, x2, y2, stroke, strokeWidth, dashArray)};

  // Sorting by start lets one sweep merge overlapping and nested blocks.
  std::sort(blocked.begin(), blocked.end());
  std::vector<std::pair<double, double>> pieces;  // from low to high
  // Sweep, e.g. low 0, high 100, blocked (10, 20), (15, 30), (90, 110): the pieces are (0, 10) and
  // (30, 90), with nothing after 90 because that block reaches past high.
  double free = low;
  for (const auto& [start, end] : blocked) {
    if (start > free) pieces.emplace_back(free, std::min(start, high));
    free = std::max(free, end);
  }
  if (free < high) pieces.emplace_back(free, high);
  // Each piece runs the way the whole line runs.
  if (from > to) {
    std::reverse(pieces.begin(), pieces.end());
    for (auto& piece : pieces) std::swap(piece.first, piece.second);
  }
  SvgElements lines;
  lines.reserve(pieces.size());
  for (const auto& [start, end] : pieces) {
    lines.push_back(upright ? svgLine(across, start, across, end, stroke, strokeWidth, dashArray)
                            : svgLine(start, across, end, across, stroke, strokeWidth, dashArray));
  }
  return lines;
}

void appendPlatesUnder(SvgElements& out, const TextBox& text, double x, double y, double width,
                       double height, double strokeWidth) {
  const double half = strokeWidth / 2;
  // The box is tested against the outer edge of the stroke, which reaches half the stroke width
  // past the rectangle.
  const bool meetsStroke = overlaps(text.left, text.right, x - half, x + width + half) &&
                           overlaps(text.top, text.bottom, y - half, y + height + half);
  // Inside the stroke: the fill, which the text may stand on as it is.
  const TextBox inner{x + half, y + half, x + width - half, y + height - half};
  const bool withinFill = text.left >= inner.left && text.right <= inner.right &&
                          text.top >= inner.top && text.bottom <= inner.bottom;
  // Returns early in two cases: the text misses the outline, or it lies wholly inside the fill.
  if (!meetsStroke || withinFill) return;
  // The text's box but the fill's: above it, below it, and left and right of it between.
  const double top = std::max(text.top, inner.top);
  const double bottom = std::min(text.bottom, inner.bottom);
  // Example: rect x 10, y 0, width 20, height 12, stroke 1 gives a fill of 10.5..29.5 by
  // 0.5..11.5. A text box of 5..35 by 2..10 gets no top or bottom plate. It gets a left plate of
  // 5..10.5 and a right plate of 29.5..35, both 2..10 high.
  appendPlate(out, text.left, text.top, text.right, std::min(text.bottom, inner.top));
  appendPlate(out, text.left, std::max(text.top, inner.bottom), text.right, text.bottom);
  appendPlate(out, text.left, top, std::min(text.right, inner.left), bottom);
  appendPlate(out, std::max(text.left, inner.right), top, text.right, bottom);
}

}  // namespace quorvel
