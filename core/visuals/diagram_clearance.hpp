#pragma once

// Keeping the chain diagram's lines off its texts, so that no sign, point or "=" is hidden: a
// line that would run through a text is broken around it, and the outline of a block whose own
// label is wider than the block is covered by the paper where the label stands over it. A
// drawing where no line meets a text is drawn exactly as it would be without them.

#include <optional>
#include <string_view>
#include <vector>

#include "visuals/diagram_labels.hpp"
#include "visuals/label_lines.hpp"
#include "visuals/svg_element.hpp"

namespace quorvel {

/// The room a text takes, drawing units, y downward.
struct TextBox {
  double left;
  double top;
  double right;
  double bottom;
};

enum class TextBaseline { Alphabetic, Middle };

/// The box of a text of the diagram's font spanning `span` across, on the baseline at y.
TextBox diagramTextBox(TextSpan span, double y, double fontSize, TextBaseline baseline);

/// The line from (x1, y1) to (x2, y2) as the pieces of it that keep clear of the texts: the one
/// line itself when it meets none. Only level and upright lines are broken (the diagram draws no
/// other through a text).
SvgElements svgLineClearOf(const std::vector<TextBox>& texts, double x1, double y1, double x2,
                           double y2, std::string_view stroke, double strokeWidth = 1,
                           std::optional<std::string_view> dashArray = std::nullopt);

/// Paper-coloured plates over the parts of an outlined rectangle's stroke (x, y, width, height,
/// stroke width) that a text painted after it stands over; none when the text meets no stroke.
void appendPlatesUnder(SvgElements& out, const TextBox& text, double x, double y, double width,
                       double height, double strokeWidth = 1);

}  // namespace quorvel
