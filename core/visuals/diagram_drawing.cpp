/*
 * Builds the chain diagram as SVG elements in painting order: the hatch definitions, one group per
 * drawing row, dashed links between rows, the origin and end guides, the accumulated-sum dimension
 * line, the specification band and, last, the caption. chainDiagramDrawing first computes every
 * row's label boxes into a DrawingContext. Lines drawn later pass those boxes to svgLineClearOf,
 * so they break around the labels of their own row and the row below. chainDiagramSvg wraps the
 * drawing in the root svg element. chainDiagramParts takes the caption off the end of the drawing,
 * and renderChainDiagramMarkup writes chainDiagramSvg's tree as markup. A model with no content
 * yields nothing.
 */
#include "visuals/diagram_drawing.hpp"

#include <cmath>

#include "i18n/js_number.hpp"
#include "i18n/report_values.hpp"
#include "i18n/translate.hpp"
#include "visuals/diagram_clearance.hpp"
#include "visuals/diagram_elements.hpp"
#include "visuals/visual_numbers.hpp"

namespace quorvel {
namespace {

constexpr std::string_view kLinkDash = "3 3";

// A 4 by 4 tile in user units, rotated 45°, holding one 0.7-wide line; filling with it gives
// diagonal hatching.
SvgElement hatchPattern(std::string_view id, std::string_view colour) {
  SvgElement pattern("pattern");
  pattern.set("id", id).set("width", 4).set("height", 4);
  pattern.set("patternUnits", "userSpaceOnUse").set("patternTransform", "rotate(45)");
  pattern.add(svgLine(0, 0, 0, 4, colour, 0.7));
  return pattern;
}

SvgElement definitions() {
  SvgElement defs("defs");
  // These ids must match the "url(#…)" fills used by appendHoleShaftGlyph.
  defs.add(hatchPattern("diagHatchPos", diagramColors.red));
  defs.add(hatchPattern("diagHatchNeg", diagramColors.blue));
  return defs;
}

// The boxes of a drawing row's labels.
std::vector<TextBox> rowLabelBoxes(const DiagramLayout& layout, std::size_t rowIndex) {
  // One box per placed label, in the order of the row's segments; drawingRow picks a segment's box
  // by that same index.
  std::vector<TextBox> boxes;
  for (const SegmentLabel& label : layout.rowLabels[rowIndex].segments) {
    boxes.push_back(diagramTextBox(placedTextSpan(label), layout.labelY(rowIndex, label.line),
                                   label.fontSize, TextBaseline::Middle));
  }
  return boxes;
}

// Everything one drawing needs to place a segment.
struct DrawingContext {
  const ChainDiagramModel& model;
  const DiagramLayout& layout;
  // Indexed like layout.rows; it is filled for every row before any row is drawn.
  std::vector<std::vector<TextBox>> rowTexts;  // the label boxes of each drawing row

  // The label boxes of a row and the row below it, which its lines reach down to.
  std::vector<TextBox> textsAround(std::size_t rowIndex) const {
    // A copy, so adding the next row's boxes leaves rowTexts unchanged; the last row gets only its
    // own boxes.
    std::vector<TextBox> boxes = rowTexts[rowIndex];
    if (rowIndex + 1 < rowTexts.size()) {
      boxes.insert(boxes.end(), rowTexts[rowIndex + 1].begin(), rowTexts[rowIndex + 1].end());
    }
    return boxes;
  }
};

void appendAll(SvgElements& out, SvgElements elements) {
  for (SvgElement& element : elements) out.push_back(std::move(element));
}

SvgElement shaftHoleGroup(const DrawingContext& context, const DiagramSegment& segment,
                          std::size_t rowIndex, double x1, double x2,
                          const SegmentVisualExtent& extent, const SegmentLabel& placed) {
  const DiagramLayout& layout = context.layout;
  const DiagramRowLayout row = layout.getRowLayout(rowIndex);
  // The glyph's centre line: 6 below the block top, which is the middle of a 12-high row band.
  const double cy = row.blockTop + 6;
  const HoleShaftGeometry g = holeShaftDiagramGeometry(segment);
  const double fx = layout.scale(g.diagramFirstRowCenterMm);
  const double sx = layout.scale(g.diagramSecondRowCenterMm);
  const bool lastRow = rowIndex + 1 >= layout.rows.size();
  // Centre lines run down to the next row's block top; on the last row they stop 5 below the
  // dimension line.
  const double centreBottom =
      lastRow ? row.dimLineY + 5 : layout.getRowLayout(rowIndex + 1).blockTop;

  const std::vector<TextBox> texts = context.textsAround(rowIndex);

  SvgElements group;
  for (const DiagramArrowSegment& arrow : holeShaftArrowSegments(g)) {
    appendConnector(group, layout.scale(arrow.fromMm), layout.scale(arrow.toMm), cy,
                    arrow.hasArrowhead, texts);
  }
  // A second centre line and its dot are drawn only when the two centres are more than 0.5 apart.
  const bool twoCentres = std::fabs(sx - fx) > 0.5;
  for (const double x : twoCentres ? std::vector<double>{fx, sx} : std::vector<double>{fx}) {
    // A centre within 0.75 of the second centre is drawn solid in the foreground colour; any other
    // is a thin muted dash-dot.
    const bool onSecond = std::fabs(x - sx) <= 0.75;
    SvgElements lines =
        onSecond ? svgLineClearOf(texts, x, row.blockTop, x, centreBottom, diagramColors.fg)
                 : svgLineClearOf(texts, x, row.blockTop, x, centreBottom, diagramColors.muted,
                                  0.75, "8 3 2 3");
    // Set on every piece, since svgLineClearOf may split one centre line into several.
    for (SvgElement& line : lines) line.set("stroke-opacity", onSecond ? 0.8 : 0.7);
    appendAll(group, std::move(lines));
  }
  if (twoCentres) {
    group.push_back(
        SvgElement("circle").set("cx", sx).set("cy", cy).set("r", 2).set("fill", diagramColors.fg));
  }
  appendHoleShaftGlyph(group, {layout.scale(*extent.holeCenterMm), cy, std::fabs(x2 - x1),
                               segment.shaftHoleAlign, segment.holeNominal, segment.shaftNominal});
  // Middle baseline, matching the TextBaseline::Middle boxes that rowLabelBoxes computed for these
  // labels.
  SvgElement label = diagramText(placed.x, layout.labelY(rowIndex, placed.line), placed.anchor,
                                 diagramColors.fg, placed.fontSize);
  label.set("dominant-baseline", "middle").set("font-weight", 600);
  label.setText(placed.text);
  group.push_back(std::move(label));
  return SvgElement("g").addAll(std::move(group));
}

SvgElement drawingRow(const DrawingContext& context, const DiagramRow& row) {
  const DiagramLayout& layout = context.layout;
  const auto rowIndex = static_cast<std::size_t>(row.rowIndex);
  const DiagramRowLayout rowLayout = layout.getRowLayout(rowIndex);
  SvgElements group;
  // The row's base line at blockTop + 12, the lower edge of the 12-high blocks drawn below.
  group.push_back(svgLine(layout.padding.left, rowLayout.blockTop + 12,
                          layout.width - layout.padding.right, rowLayout.blockTop + 12,
                          diagramColors.border));

  // spans, labels and row.segments are all indexed by the segment's position in the row.
  const std::vector<std::pair<double, double>> spans = rowSpans(layout, context.model, row);
  const std::vector<SegmentLabel>& labels = layout.rowLabels[rowIndex].segments;
  for (std::size_t i = 0; i < row.segments.size(); ++i) {
    const DiagramSegment& segment = row.segments[i];
    const auto [x1, x2] = spans[i];
    if (segment.isShaftHole()) {
      const SegmentVisualExtent extent =
          segmentVisualExtent(context.model.segments, row.modelIndices[i]);
      group.push_back(shaftHoleGroup(context, segment, rowIndex, x1, x2, extent, labels[i]));
    } else {
      // Passes this segment's own label box, so plates cover only the parts of its outline under
      // its own label.
      appendSegmentBlock(group, segment, x1, x2, rowLayout.blockTop, 12, labels[i],
                         layout.labelY(rowIndex, labels[i].line), context.rowTexts[rowIndex][i]);
    }
  }
  for (std::size_t i = 0; i < row.segments.size(); ++i) {
    const DiagramSegment& segment = row.segments[i];
    // After every block of the row is drawn: no dimension line for pairs or zero values. The
    // arrow's side follows the sign, and there is no label because the block already carries the
    // text.
    if (segment.isShaftHole() || segment.value == 0) continue;
    DimensionLineSpec line{spans[i].first, spans[i].second, rowLayout.dimLineY, {}, {}};
    line.positive = segment.signedValue >= 0;
    line.showLabel = false;
    appendDimensionLine(group, line);
  }
  return SvgElement("g").addAll(std::move(group));
}

void appendRowLinks(SvgElements& out, const DrawingContext& context) {
  const DiagramLayout& layout = context.layout;
  for (std::size_t i = 0; i + 1 < layout.rows.size(); ++i) {
    // Links each row's last segment end down to the next row; a row ending in a pair gets no link.
    const DiagramSegment& last = layout.rows[i].segments.back();
    if (last.isShaftHole()) continue;
    const double x = layout.scale(last.end);
    appendAll(out, svgLineClearOf(context.textsAround(i), x, layout.getRowLayout(i).dimLineY + 5, x,
                                  layout.getRowLayout(i + 1).blockTop, diagramColors.muted, 1,
                                  kLinkDash));
  }
}

SvgElement limitText(const PlacedText& placed, double y) {
  // Limit texts stand 12 below the band.
  SvgElement text =
      diagramText(placed.x, y + 12, placed.anchor, diagramColors.spec, placed.fontSize);
  text.add(SvgElement("tspan").setText(placed.text));
  return text;
}

std::string limitWords(std::string_view locale, std::string_view key, double limit) {
  return translate(locale, key) + " " + formatDiagramNumber(limit);
}

void appendSpecificationBand(SvgElements& out, const ChainDiagramModel& model,
                             const DiagramLayout& layout, std::string_view locale) {
  const bool hasLower = !model.specLower.isNA();
  const bool hasUpper = !model.specUpper.isNA();
  if (!hasLower && !hasUpper) return;
  // The band runs 18 below the sum line. A missing limit is replaced by the drawing's padded edge,
  // and the band is then dashed "4 2" rather than solid.
  const double y = layout.summaryY + 18;
  const double lowerX = hasLower ? layout.scale(model.specLower.value()) : layout.padding.left;
  const double upperX =
      hasUpper ? layout.scale(model.specUpper.value()) : layout.width - layout.padding.right;
  out.push_back(
      svgLine(lowerX, y, upperX, y, diagramColors.red, 1.5,
              hasLower && hasUpper ? std::nullopt : std::optional<std::string_view>("4 2")));
  std::vector<TickText> ticks;
  if (hasLower) {
    ticks.push_back(
        {limitWords(locale, "chain.diagramLowerLimit", model.specLower.value()), lowerX});
  }
  if (hasUpper) {
    ticks.push_back(
        {limitWords(locale, "chain.diagramUpperLimit", model.specUpper.value()), upperX});
  }
  // The placed texts are read by the same index as ticks, one for each tick.
  const std::vector<PlacedText> texts = placeLimitTexts(ticks, layout.width);
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const double x = ticks[i].tickX;
    out.push_back(svgLine(x, y - 4, x, y + 4, diagramColors.red, 1.5));
    out.push_back(limitText(texts[i], y));
  }
}

SvgElement captionElement(const DiagramLayout& layout, const DiagramAnalysis& analysis,
                          std::string_view locale) {
  DiagramCaption caption = chainDiagramCaption(analysis, layout.width, locale);
  // Centred on the drawing, 46 below the sum line and 28 below the specification band.
  SvgElement text = diagramText(layout.width / 2, layout.summaryY + 46, "middle",
                                diagramColors.muted, caption.fontSize);
  return text.setText(std::move(caption.text));
}

SvgElement svgElement(const DiagramLayout& layout, std::string_view locale) {
  SvgElement svg("svg");
  svg.set("xmlns", "http://www.w3.org/2000/svg");
  // The viewBox and the absolute width and height are equal, so the markup shows at one unit per
  // pixel unless resized.
  svg.set("viewBox", "0 0 " + jsNumberText(layout.width) + " " + jsNumberText(layout.height));
  svg.set("width", layout.width).set("height", layout.height);
  svg.set("role", "img").set("aria-label", translate(locale, "chain.diagramAriaLabel"));
  return svg;
}

}  // namespace

DiagramCaption chainDiagramCaption(const DiagramAnalysis& analysis, double layoutWidth,
                                   std::string_view locale) {
  // E.g. the translated words, then the worst-case tolerance to 3, then " · RSS " and the RSS
  // tolerance to 3; captionFontSize then fits this string to the width.
  std::string text = translate(locale, "chain.diagramWorstCase") + " " +
                     formatTolerance(analysis.worstCaseTolerance, 3) + " \u00b7 RSS " +
                     formatTolerance(analysis.rssTolerance, 3);
  const double fontSize = captionFontSize(text, layoutWidth);
  return {std::move(text), fontSize};
}

DiagramAnalysis diagramAnalysis(const AnalysisResult& analysis) {
  return {analysis.nominalGap, analysis.worstCaseTolerance, analysis.rssTolerance};
}

SvgElements chainDiagramDrawing(const ChainDiagramModel& model, const DiagramLayout& layout,
                                const DiagramAnalysis& analysis, std::string_view locale) {
  // Row label boxes are built first because shaft-hole groups and row links also look at the next
  // row's boxes.
  DrawingContext context{model, layout, {}};
  context.rowTexts.reserve(layout.rows.size());
  for (std::size_t i = 0; i < layout.rows.size(); ++i) {
    context.rowTexts.push_back(rowLabelBoxes(layout, i));
  }
  const double originX = layout.scale(layout.originMm);
  const double endX = layout.scale(chainVisualEnd(model.segments));
  const DiagramRowLayout lastRow =
      layout.getRowLayout(layout.rows.empty() ? 0 : layout.rows.size() - 1);
  const bool endsWithPair = !model.segments.empty() && model.segments.back().isShaftHole();
  // A pair's glyph is 16 high around blockTop + 6, so its top is at blockTop - 2; 4 above that is
  // blockTop - 6.
  const double endTop = lastRow.blockTop - (endsWithPair ? 6 : 4);  // 4 above the glyph's top
  // Both guides stop at the specification band's height, 18 below the sum line.
  const double guideBottom = layout.summaryY + 18;

  SvgElements out;
  // One group per row plus room for the fixed elements that follow.
  out.reserve(layout.rows.size() + 12);
  out.push_back(definitions());
  for (const DiagramRow& row : layout.rows) out.push_back(drawingRow(context, row));
  appendRowLinks(out, context);

  DimensionLineSpec line{originX, endX, layout.summaryY,
                         "\u03a3 = " + formatDiagramNumber(model.nominalTotalSigned),
                         translate(locale, "chain.diagramAccumulatedSum")};
  line.arrows = DimensionArrows::Both;
  // The sum label is placed within the span between origin and end, whichever way the chain runs,
  // at a size fitted to the drawing width.
  const PlacedText sum = placeSumLabel(line.label, line.subLabel, std::min(originX, endX),
                                       std::max(originX, endX), layout.width);
  line.labelX = sum.x;
  line.labelSize = sum.fontSize;

  // The origin and end lines run down past every row to the sum, whose label they may cross.
  std::vector<TextBox> texts;
  for (const std::vector<TextBox>& row : context.rowTexts) {
    texts.insert(texts.end(), row.begin(), row.end());
  }
  // The sum label's box joins every row's label boxes, since the guides cross the sum line.
  texts.push_back(diagramTextBox(sumLabelSpan(sum, line.subLabel), dimensionLabelY(line),
                                 sum.fontSize, TextBaseline::Alphabetic));
  // The origin guide starts at the top padding; the end guide starts just above the last row.
  appendAll(out, svgLineClearOf(texts, originX, layout.padding.top, originX, guideBottom,
                                diagramColors.muted, 1, kLinkDash));
  appendAll(out, svgLineClearOf(texts, endX, endTop, endX, guideBottom, diagramColors.muted, 1,
                                kLinkDash));
  appendDimensionLine(out, line);

  appendSpecificationBand(out, model, layout, locale);
  // The caption must stay the last element: chainDiagramParts takes it off the end.
  out.push_back(captionElement(layout, analysis, locale));
  return out;
}

std::optional<SvgElement> chainDiagramSvg(const ChainDiagramInput& input, double viewWidth) {
  const ChainDiagramModel model =
      buildChainDiagramModel(input.chainRows, input.specification, input.analysis.nominalGap);
  if (model.isEmpty) return std::nullopt;
  const DiagramLayout layout = layoutChainDiagram(model, viewWidth);
  SvgElement svg = svgElement(layout, input.locale);
  svg.addAll(chainDiagramDrawing(model, layout, input.analysis, input.locale));
  return svg;
}

std::optional<ChainDiagramParts> chainDiagramParts(const ChainDiagramInput& input,
                                                   double viewWidth) {
  const ChainDiagramModel model =
      buildChainDiagramModel(input.chainRows, input.specification, input.analysis.nominalGap);
  if (model.isEmpty) return std::nullopt;
  const DiagramLayout layout = layoutChainDiagram(model, viewWidth);
  SvgElements drawing = chainDiagramDrawing(model, layout, input.analysis, input.locale);
  // Relies on chainDiagramDrawing putting the caption last.
  SvgElement caption = std::move(drawing.back());
  drawing.pop_back();
  SvgElement svg = svgElement(layout, input.locale);
  svg.addAll(std::move(drawing));
  return ChainDiagramParts{layout.width, layout.height, std::move(svg), std::move(caption)};
}

std::optional<std::string> renderChainDiagramMarkup(const ChainDiagramInput& input) {
  // Uses the default width kDiagramWidth, the diagram's natural size.
  const std::optional<SvgElement> svg = chainDiagramSvg(input);
  if (!svg) return std::nullopt;
  return writeMarkup(*svg);
}

}  // namespace quorvel
