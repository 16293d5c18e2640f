/*
 * Turns the chain's rows into diagram segments laid end to end from 0, then groups them into
 * drawing rows and writes their labels. A row counts only with a part code, description or
 * nominal, or as a pair with both nominals. Each segment starts where the previous one ended, so
 * segments form one continuous path; a pair always advances by the size of its offset.
 * groupDiagramRows merges consecutive non-pair segments of the same sign into one drawing row,
 * gives each pair its own row and keeps each segment's model index for rowSpans.
 */
#include "visuals/diagram_model.hpp"

#include <cmath>

#include "i18n/js_number.hpp"
#include "visuals/visual_numbers.hpp"

namespace quorvel {
namespace {

bool isShaftHoleRow(const ChainRow& row) {
  return row.itemType == "shaft-hole";
}

bool isIncluded(const ChainRow& row) {
  // A pair with both nominals is drawn even with no code, description or nominal dimension.
  return !row.partCode.empty() || !row.description.empty() || row.nominalDim.has_value() ||
         (isShaftHoleRow(row) && row.holeNominal && row.shaftNominal);
}

std::string segmentLabel(const ChainRow& row) {
  if (!row.partCode.empty()) return row.partCode;
  // Falls back to the row's number, or "L?" when it has none.
  return row.no ? "L" + jsNumberText(*row.no) : "L?";
}

}  // namespace

double segmentValue(const ChainRow& row) {
  // The absolute offset, so a pair never draws backward.
  if (isShaftHoleRow(row)) return std::fabs(holeShaftOffset(row));
  return row.nominalDim.value_or(0);
}

int segmentSign(const ChainRow& row) {
  if (isShaftHoleRow(row)) return 1;
  // A missing direction counts as positive, and so does zero.
  return row.direction.value_or(1) >= 0 ? 1 : -1;
}

ChainDiagramModel buildChainDiagramModel(const std::vector<ChainRow>& chainRows,
                                         const Specification& specification,
                                         std::optional<double> nominalGap) {
  ChainDiagramModel model;
  double position = 0;
  double nominalSum = 0;
  for (const ChainRow& row : chainRows) {
    if (!isIncluded(row)) continue;
    const double v = segmentValue(row);
    const int s = segmentSign(row);
    DiagramSegment segment;
    segment.id = row.id;
    segment.label = segmentLabel(row);
    segment.value = std::fabs(v);
    segment.signedValue = v * s;
    segment.start = position;
    segment.end = position + segment.signedValue;
    segment.itemType = row.itemType;
    segment.holeNominal = row.holeNominal;
    segment.shaftNominal = row.shaftNominal;
    segment.shaftHoleAlign = getShaftHoleAlign(row);
    segment.shaftHoleOrder = getShaftHoleOrder(row);
    position = segment.end;
    // A pair advances the drawing by its offset's size but adds the offset with its own sign.
    nominalSum += isShaftHoleRow(row) ? s * holeShaftOffset(row) : segment.signedValue;
    model.segments.push_back(std::move(segment));
  }
  // The drawn end, which differs from the nominal sum when a pair's offset is negative. Example: a
  // 10 segment then a pair with offset -2 gives totalSigned 12 but nominalTotalSigned 8.
  model.totalSigned = position;
  model.nominalTotalSigned = nominalSum;
  model.nominalGap = nominalGap;
  model.specLower = specification.lowerLimit;
  model.specUpper = specification.upperLimit;
  model.isEmpty = model.segments.empty();
  return model;
}

std::vector<DiagramRow> groupDiagramRows(const std::vector<DiagramSegment>& segments) {
  std::vector<DiagramRow> rows;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const DiagramSegment& segment = segments[i];
    // A zero-length non-pair gets no row, yet does not split the run: the segments on either side
    // may still share one row.
    if (!segment.isShaftHole() && segment.value == 0) continue;
    // Zero counts as positive here too.
    const int sign = segment.signedValue >= 0 ? 1 : -1;
    if (!segment.isShaftHole() && !rows.empty() && rows.back().sign == sign &&
        !rows.back().isShaftHole) {
      rows.back().segments.push_back(segment);
      rows.back().modelIndices.push_back(i);
      continue;
    }
    DiagramRow row;
    row.sign = sign;
    row.segments = {segment};
    row.modelIndices = {i};
    row.rowIndex = static_cast<int>(rows.size());
    row.isShaftHole = segment.isShaftHole();
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string signedSegmentLabel(const DiagramSegment& segment) {
  // The minus is prepended by sign, since value is stored without it.
  return segment.label + "=" + (segment.signedValue < 0 ? "\u2212" : "") +
         formatDiagramNumber(segment.value);
}

std::string fitSegmentLabel(const DiagramSegment& segment) {
  // Only a pair with both nominals shows its diameters; any other segment gets its signed length.
  if (!segment.holeNominal || !segment.shaftNominal) return signedSegmentLabel(segment);
  return segment.label + "= \u00d8" + formatDiagramNumber(*segment.holeNominal) + "/\u00d8" +
         formatDiagramNumber(*segment.shaftNominal);
}

}  // namespace quorvel
