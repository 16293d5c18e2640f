/*
 * Drawing pieces of the chain diagram, appended to an element list: texts in the diagram's font,
 * arrowheads, dimension lines with end ticks and optional labels, segment blocks with their
 * labels, dashed connectors and the hole-and-shaft glyph. Coordinates are drawing units with y
 * downward. Point lists are written with the JS number text used for the other attributes. Blocks
 * and connectors call appendPlatesUnder and svgLineClearOf so that outlines and lines stay off
 * label texts.
 */
#include "visuals/diagram_elements.hpp"

#include <algorithm>
#include <cmath>

#include "i18n/js_number.hpp"

namespace quorvel {
namespace {

constexpr double kTickHalf = 5;
constexpr double kMinimumDimensionLength = 8;
constexpr double kGlyphHeight = 16;

// Builds an SVG points list, "x,y" pairs separated by single spaces.
void appendPoint(std::string& points, double x, double y) {
  if (!points.empty()) points += ' ';
  appendJsNumberText(points, x);
  points += ',';
  appendJsNumberText(points, y);
}

SvgElement rect(double x, double y, double width, double height) {
  SvgElement element("rect");
  element.set("x", x).set("y", y).set("width", width).set("height", height);
  return element;
}

}  // namespace

SvgElement diagramText(double x, double y, std::string_view anchor, std::string_view fill,
                       double fontSize) {
  SvgElement text("text");
  text.set("x", x).set("y", y).set("text-anchor", anchor);
  text.set("fill", fill).set("font-size", fontSize).set("font-family", kDiagramFontFamily);
  return text;
}

void appendArrowhead(SvgElements& out, double x, double y, ArrowDirection direction) {
  // The tip is at (x, y) and the base 5 back, 6 high. E.g. Right at (100, 50) gives "100,50 95,47
  // 95,53".
  const double d = direction == ArrowDirection::Right ? 1 : -1;
  const double backX = x - 5 * d;
  SvgElement polygon("polygon");
  std::string points;
  appendPoint(points, x, y);
  appendPoint(points, backX, y - 3);
  appendPoint(points, backX, y + 3);
  polygon.set("points", points);
  polygon.set("fill", diagramColors.fg);
  out.push_back(std::move(polygon));
}

void appendDimensionLine(SvgElements& out, const DimensionLineSpec& line) {
  const double a = std::min(line.x1, line.x2);
  const double b = std::max(line.x1, line.x2);
  // Short spans are drawn at least 8 long by moving the right end. E.g. x1 42, x2 40 gives a 40, b
  // 42 and e 48, with ticks 5 above and below y at 40 and 48.
  const double e = std::max(b, a + kMinimumDimensionLength);
  const double y = line.y;
  out.push_back(svgLine(a, y - kTickHalf, a, y + kTickHalf, diagramColors.fg));
  out.push_back(svgLine(e, y - kTickHalf, e, y + kTickHalf, diagramColors.fg));
  out.push_back(svgLine(a, y, e, y, diagramColors.fg));
  if (line.arrows == DimensionArrows::Both) {
    appendArrowhead(out, a, y, ArrowDirection::Left);
    appendArrowhead(out, e, y, ArrowDirection::Right);
  } else if (line.positive) {
    appendArrowhead(out, e, y, ArrowDirection::Right);
  } else {
    appendArrowhead(out, a, y, ArrowDirection::Left);
  }
  if (!line.showLabel || line.label.empty()) return;

  // Centred on the measured span, not on the lengthened end.
  SvgElement text = diagramText(line.labelX.value_or((a + b) / 2), dimensionLabelY(line), "middle",
                                diagramColors.fg, line.labelSize);
  text.set("dominant-baseline", "auto");
  text.add(SvgElement("tspan").set("font-weight", 500).setText(line.label));
  if (!line.subLabel.empty()) {
    text.add(
        SvgElement("tspan").set("dx", 3).set("fill", diagramColors.muted).setText(line.subLabel));
  }
  out.push_back(std::move(text));
}

double dimensionLabelY(const DimensionLineSpec& line) {
  // Shared with the drawing's sum-label box, so the broken guides and the drawn label agree.
  return line.y - 7;
}

void appendSegmentBlock(SvgElements& out, const DiagramSegment& segment, double x1, double x2,
                        double top, double height, const PlacedText& label, double labelY,
                        const TextBox& labelBox) {
  const double a = std::min(x1, x2);
  // Blocks are at least 2 wide; a zero signed value counts as positive for colour.
  const double w = std::max(std::fabs(x2 - x1), 2.0);
  const bool positive = segment.signedValue >= 0;
  SvgElement block = rect(a, top, w, height);
  block.set("rx", 2);
  block.set("fill", positive ? diagramColors.posFill : diagramColors.negFill);
  block.set("stroke", positive ? diagramColors.posStroke : diagramColors.negStroke);
  out.push_back(std::move(block));
  // Plates come after the block and before its text, covering the outline under the label while
  // the label paints on top.
  appendPlatesUnder(out, labelBox, a, top, w, height);

  SvgElement text = diagramText(label.x, labelY, label.anchor, diagramColors.fg, label.fontSize);
  text.set("dominant-baseline", "middle").set("font-weight", 600);
  text.setText(label.text);
  out.push_back(std::move(text));
}

void appendConnector(SvgElements& out, double x1, double x2, double y, bool withArrowhead,
                     const std::vector<TextBox>& texts) {
  // Connectors shorter than 0.75 are skipped. The dashed line is always drawn from low to high,
  // and the arrowhead sits at the end the connector points to.
  if (std::fabs(x2 - x1) < 0.75) return;
  const double low = std::min(x1, x2);
  const double high = std::max(x1, x2);
  for (SvgElement& line :
       svgLineClearOf(texts, low, y, high, y, diagramColors.muted, 0.75, "2 2")) {
    out.push_back(std::move(line));
  }
  if (!withArrowhead) return;
  if (x2 >= x1) {
    appendArrowhead(out, high, y, ArrowDirection::Right);
  } else {
    appendArrowhead(out, low, y, ArrowDirection::Left);
  }
}

void appendHoleShaftGlyph(SvgElements& out, const HoleShaftGlyphSpec& glyph) {
  const double holeWidth = std::max(glyph.holeWidth, 4.0);
  // When both nominals are present and non-zero the shaft's share is |shaft / hole|, clamped to
  // 0.12..0.92; otherwise it is 0.5. E.g. shaft 9 and hole 10 in a 20-wide hole give an 18-wide
  // shaft.
  const bool nominalsSet = glyph.holeNominal && glyph.shaftNominal && *glyph.holeNominal != 0 &&
                           *glyph.shaftNominal != 0;
  const double share =
      nominalsSet ? std::clamp(std::fabs(*glyph.shaftNominal / *glyph.holeNominal), 0.12, 0.92)
                  : 0.5;
  const double shaftWidth = holeWidth * share;
  const double holeLeft = glyph.cx - holeWidth / 2;
  const double top = glyph.cy - kGlyphHeight / 2;
  double shaftLeft = glyph.cx - shaftWidth / 2;
  // "left" and "right" put the shaft flush with that side of the hole; any other alignment centres
  // it.
  if (glyph.alignment == "left") shaftLeft = holeLeft;
  if (glyph.alignment == "right") shaftLeft = holeLeft + holeWidth - shaftWidth;

  out.push_back(rect(shaftLeft, top, shaftWidth, kGlyphHeight)
                    .set("fill", "url(#diagHatchPos)")
                    .set("stroke", "none"));
  out.push_back(svgLine(shaftLeft, top, shaftLeft, top + kGlyphHeight, diagramColors.red));
  out.push_back(svgLine(shaftLeft + shaftWidth, top, shaftLeft + shaftWidth, top + kGlyphHeight,
                        diagramColors.red));
  // Painted last, with no fill, so the hole's outline lies over the hatched shaft.
  out.push_back(rect(holeLeft, top, holeWidth, kGlyphHeight)
                    .set("rx", 1)
                    .set("fill", "none")
                    .set("stroke", diagramColors.red)
                    .set("stroke-width", 1.25));
}

}  // namespace quorvel
