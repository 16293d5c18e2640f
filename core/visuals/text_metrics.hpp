#pragma once

// How much room a text of the drawings takes, from the advance widths of the fonts that draw it
// (text_metrics_table.hpp, generated from the font files): never less than the fonts draw, so a
// label placed clear of another by these widths does not touch it on screen or in the reports.

#include <string_view>

namespace quorvel {

/// The fonts the drawings' texts are shown in.
enum class DrawingFont {
  Monospace,  // the chain diagram: "ui-monospace, monospace", any weight
  SansSerif,  // the distribution chart of the reports: "sans-serif"
  Interface,  // the chart's labels on screen: the interface font
};

/// The width of the UTF-8 text at this font size, in the units of the size.
double textAdvance(std::string_view text, DrawingFont font, double fontSize);

/// How far the ink of a line of text reaches above and below its baseline, and where the middle
/// baseline ("dominant-baseline: middle") stands above it; in the units of the size.
struct TextReach {
  double ascent;
  double descent;
  double middle;
};
TextReach textReach(DrawingFont font, double fontSize);

}  // namespace quorvel
