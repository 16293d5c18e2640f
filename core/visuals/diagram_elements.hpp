#pragma once

// The small pieces the chain diagram is drawn from. Each appends its elements to a list, in
// painting order. Coordinates are drawing units.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "visuals/diagram_clearance.hpp"
#include "visuals/diagram_labels.hpp"
#include "visuals/diagram_model.hpp"
#include "visuals/svg_element.hpp"

namespace quorvel {

/// The drawing's fixed palette: the same on screen in both themes and in the reports.
struct DiagramColors {
  // The paper the drawing lies on: white on screen in both themes and in the reports.
  std::string_view paper = "#ffffff";
  std::string_view fg = "#171717";
  std::string_view muted = "#737373";
  std::string_view border = "#e5e5e5";
  std::string_view spec = "#ea580c";
  std::string_view posFill = "#fecaca";
  std::string_view posStroke = "#fca5a5";
  std::string_view negFill = "#bfdbfe";
  std::string_view negStroke = "#93c5fd";
  std::string_view red = "#ef4444";
  std::string_view blue = "#3b82f6";
};
inline constexpr DiagramColors diagramColors{};

inline constexpr std::string_view kDiagramFontFamily = "ui-monospace, monospace";

enum class ArrowDirection { Left, Right };
enum class DimensionArrows { Terminal, Both };

/// A text element in the drawing's font, anchored and coloured as given.
SvgElement diagramText(double x, double y, std::string_view anchor, std::string_view fill,
                       double fontSize);

void appendArrowhead(SvgElements& out, double x, double y, ArrowDirection direction);

struct DimensionLineSpec {
  double x1;
  double x2;
  double y;
  std::string label;
  std::string subLabel;
  bool positive = true;
  DimensionArrows arrows = DimensionArrows::Terminal;
  bool showLabel = true;
  // Where the label stands when it does not fit centred over the span, and its size.
  std::optional<double> labelX = std::nullopt;
  double labelSize = 8;
};
void appendDimensionLine(SvgElements& out, const DimensionLineSpec& line);
/// The baseline of a dimension line's label, above the line.
double dimensionLabelY(const DimensionLineSpec& line);

/// The block from x1 to x2 and its label, placed at the height `labelY` in `labelBox`; the
/// block's outline gives way where a label wider than the block stands over it.
void appendSegmentBlock(SvgElements& out, const DiagramSegment& segment, double x1, double x2,
                        double top, double height, const PlacedText& label, double labelY,
                        const TextBox& labelBox);

/// A dashed level line from x1 to x2, broken around the texts it would cross.
void appendConnector(SvgElements& out, double x1, double x2, double y, bool withArrowhead,
                     const std::vector<TextBox>& texts);

struct HoleShaftGlyphSpec {
  double cx;
  double cy;
  double holeWidth;
  std::string_view alignment;
  std::optional<double> holeNominal;
  std::optional<double> shaftNominal;
};
void appendHoleShaftGlyph(SvgElements& out, const HoleShaftGlyphSpec& glyph);

}  // namespace quorvel
