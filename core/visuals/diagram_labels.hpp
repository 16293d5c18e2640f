#pragma once

// Where the chain diagram's texts stand. Each starts where the drawing puts it (in its block,
// beside its glyph, centred over its dimension or under its tick); only a text that would
// overprint another or leave the drawing there is moved: to the other side of its mark, along
// its line, or to a further line of its row below the row's dimension lines. A text wider than
// the whole drawing is set smaller until it fits.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "visuals/diagram_model.hpp"
#include "visuals/label_lines.hpp"

namespace quorvel {

inline constexpr double kBlockLabelSize = 8;
inline constexpr double kPairLabelSize = 7;
/// What two texts of the diagram keep free between them, drawing units.
inline constexpr double kLabelGap = 2;
/// The distance between a row's further label lines, the first below its dimension lines.
inline constexpr double kLabelLineStep = 12;

/// A text with where it stands along its line: x, as the anchor reads it.
struct PlacedText {
  std::string text;
  double x;
  std::string_view anchor;  // "start", "middle" or "end"
  double fontSize;
};

/// Where a placed text of the diagram's font stands across, as its anchor reads its x; `width`
/// when its width is known already.
TextSpan placedTextSpan(const PlacedText& text, double width);
TextSpan placedTextSpan(const PlacedText& text);

/// The label of a segment of a drawing row, on line 0 (its own place) or a further line. A row
/// grows by the further lines it needs; a pair's row holds its first further line as it stands.
struct SegmentLabel : PlacedText {
  std::size_t line = 0;
};

struct RowLabels {
  std::vector<SegmentLabel> segments;  // in the order of the row's segments
  std::size_t furtherLines = 0;
};

/// The labels of one drawing row of a drawing `width` wide; `spans` holds the x of each
/// segment's drawn start and end, as the drawing places the segment.
RowLabels placeRowLabels(const DiagramRow& row, const std::vector<std::pair<double, double>>& spans,
                         double width);

/// The accumulated sum's label, centred over its dimension from a to b where it fits inside the
/// drawing, else moved along its line; the returned font size applies to the label and sub-label.
PlacedText placeSumLabel(const std::string& label, const std::string& subLabel, double a, double b,
                         double width);

/// Where the accumulated sum's label placed as `sum`, followed by its sub-label, stands across.
TextSpan sumLabelSpan(const PlacedText& sum, const std::string& subLabel);

/// The texts under the specification band's ticks, each a text and its tick's x, in the order
/// given: centred under the ticks where they stand clear, else beside them, outward first.
struct TickText {
  std::string text;
  double tickX;
};
std::vector<PlacedText> placeLimitTexts(const std::vector<TickText>& texts, double width);

/// The caption's size: its own, or smaller when it would be wider than the drawing.
double captionFontSize(const std::string& caption, double width);

}  // namespace quorvel
