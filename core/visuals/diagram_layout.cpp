/*
 * Maps chain positions in millimetres to drawing x and stacks the drawing rows downward.
 * layoutChainDiagram groups the segments into rows, gathers every point the drawing must show to
 * find the horizontal range relative to the first segment's start, and then places each row's
 * labels. The further label lines each row needs are summed into linesAbove_, which getRowLayout
 * and labelY read to push every lower row down. scale depends on chainMin and span, so both are
 * set before the label loop calls rowSpans.
 */
#include "visuals/diagram_layout.hpp"

#include <algorithm>

namespace quorvel {
namespace {

constexpr double kRowStep = 28;
constexpr double kFirstBlockTop = 16;  // the top padding and 4 more
constexpr double kBlockHeight = 12;
constexpr double kMinimumSpan = 0.000001;

// Every x the drawing must reach: each segment's drawn ends, each pair's centres and hole edges,
// the gap, the total, the chain's drawn end and any set specification limit.
std::vector<double> extentPoints(const ChainDiagramModel& model, double originMm) {
  const std::vector<DiagramSegment>& segments = model.segments;
  std::vector<double> points;
  points.reserve(segments.size() * 8 + 6);
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const SegmentVisualExtent extent = segmentVisualExtent(segments, i);
    points.push_back(extent.visualStart);
    points.push_back(extent.visualEnd);
    if (!segments[i].isShaftHole()) continue;
    const HoleShaftGeometry g = holeShaftDiagramGeometry(segments[i]);
    points.insert(points.end(), {g.holeCenterMm, g.shaftCenterMm, g.diagramFirstRowCenterMm,
                                 g.diagramSecondRowCenterMm});
    const double radius = holeRadius(segments[i]);
    if (radius > 0) points.insert(points.end(), {g.holeCenterMm - radius, g.holeCenterMm + radius});
  }
  if (model.nominalGap) points.push_back(*model.nominalGap);
  // The origin is included, so the range always holds the chain's start.
  points.push_back(originMm);
  points.push_back(model.totalSigned);
  points.push_back(chainVisualEnd(segments));
  if (!model.specLower.isNA()) points.push_back(model.specLower.value());
  if (!model.specUpper.isNA()) points.push_back(model.specUpper.value());
  return points;
}

}  // namespace

// Example: with chainMin -5 and span 50, mm = originMm - 5 maps to padding.left and mm = originMm
// + 45 maps to width - padding.right.
double DiagramLayout::scale(double mm) const {
  return padding.left + (mm - originMm - chainMin) / span * (width - padding.left - padding.right);
}

DiagramRowLayout DiagramLayout::getRowLayout(std::size_t rowIndex) const {
  // Clamped to the last entry, which holds the total of all rows, so an index past the last row is
  // pushed below every further line.
  const std::size_t linesAbove =
      linesAbove_.empty() ? 0 : linesAbove_[std::min(rowIndex, linesAbove_.size() - 1)];
  // Example: row 2 with one further line above it has its block at 16 + 56 + 12 = 84 and its
  // dimension lines at 104.
  const double blockTop = kFirstBlockTop + kRowStep * static_cast<double>(rowIndex) +
                          kLabelLineStep * static_cast<double>(linesAbove);
  return {blockTop, kBlockHeight, blockTop + 20};
}

double DiagramLayout::labelY(std::size_t rowIndex, std::size_t line) const {
  const DiagramRowLayout row = getRowLayout(rowIndex);
  if (line == 0) return row.blockTop + row.blockHeight / 2;
  // A pair draws no dimension lines: its first further line stands where they would.
  const bool pair = rowIndex < rows.size() && rows[rowIndex].isShaftHole;
  const double first = pair ? row.dimLineY : row.dimLineY + kLabelLineStep;
  return first + kLabelLineStep * static_cast<double>(line - 1);
}

std::vector<std::pair<double, double>> rowSpans(const DiagramLayout& layout,
                                                const ChainDiagramModel& model,
                                                const DiagramRow& row) {
  std::vector<std::pair<double, double>> spans;
  spans.reserve(row.segments.size());
  for (const std::size_t index : row.modelIndices) {
    const SegmentVisualExtent extent = segmentVisualExtent(model.segments, index);
    spans.emplace_back(layout.scale(extent.visualStart), layout.scale(extent.visualEnd));
  }
  return spans;
}

double holeRadius(const DiagramSegment& segment) {
  if (!segment.isShaftHole() || !segment.holeNominal || *segment.holeNominal <= 0) return 0;
  return *segment.holeNominal / 2;
}

SegmentVisualExtent segmentVisualExtent(const std::vector<DiagramSegment>& segments,
                                        std::size_t index) {
  const DiagramSegment& segment = segments[index];
  // Checked in this order, so a segment between two pairs takes the after-pair rule.
  if (segment.isShaftHole()) {
    const double center = holeShaftDiagramGeometry(segment).holeCenterMm;
    const double radius = holeRadius(segment);
    return {center - radius, center + radius, center};
  }
  if (index > 0 && segments[index - 1].isShaftHole()) {
    const double start = holeShaftDiagramGeometry(segments[index - 1]).diagramSecondRowCenterMm;
    // Starts at the pair's second-row centre and keeps its own signed length rather than its model
    // start.
    return {start, start + segment.signedValue, std::nullopt};
  }
  if (index + 1 < segments.size() && segments[index + 1].isShaftHole()) {
    const double end = holeShaftDiagramGeometry(segments[index + 1]).diagramFirstRowCenterMm;
    return {segment.start, end, std::nullopt};
  }
  return {segment.start, segment.end, std::nullopt};
}

double chainVisualEnd(const std::vector<DiagramSegment>& segments) {
  if (segments.empty()) return 0;
  const DiagramSegment& last = segments.back();
  if (last.isShaftHole()) return holeShaftDiagramGeometry(last).diagramSecondRowCenterMm;
  return segmentVisualExtent(segments, segments.size() - 1).visualEnd;
}

DiagramLayout layoutChainDiagram(const ChainDiagramModel& model, double width) {
  DiagramLayout layout;
  layout.width = width;
  layout.rows = groupDiagramRows(model.segments);
  layout.originMm = model.segments.empty() ? 0 : model.segments.front().start;

  // Starting from 0 keeps the origin in range even with no points.
  double chainMin = 0;
  double chainMax = 0;
  for (const double point : extentPoints(model, layout.originMm)) {
    chainMin = std::min(chainMin, point - layout.originMm);
    chainMax = std::max(chainMax, point - layout.originMm);
  }
  layout.chainMin = chainMin;
  // The floor keeps scale from dividing by zero when every point coincides.
  layout.span = std::max(chainMax - chainMin, kMinimumSpan);

  // A row whose labels need further lines grows by them, and so do the rows below it.
  layout.rowLabels.reserve(layout.rows.size());
  layout.linesAbove_.reserve(layout.rows.size() + 1);
  std::size_t lines = 0;
  for (const DiagramRow& row : layout.rows) {
    layout.linesAbove_.push_back(lines);
    layout.rowLabels.push_back(placeRowLabels(row, rowSpans(layout, model, row), width));
    lines += layout.rowLabels.back().furtherLines;
  }
  layout.linesAbove_.push_back(lines);

  const double rowCount = static_cast<double>(std::max<std::size_t>(layout.rows.size(), 1));
  // At least one row's height is counted for an empty chain. Example: 3 rows and 2 further lines
  // give 88 + 84 + 24 = 196, with the summary at 136.
  layout.height = 88 + kRowStep * rowCount + kLabelLineStep * static_cast<double>(lines);
  layout.summaryY = layout.height - 60;
  return layout;
}

}  // namespace quorvel
