/*
 * Turns a shaft-and-hole pair row into analysis figures and into chain diagram positions. The
 * getters supply the defaults: right alignment and hole-first order. The offset, clearance and
 * float spread are read from the two nominals. For drawing, a HoleShaftSegment passes through
 * holeShaftCenters and orderRowCenters, then holeShaftDiagramGeometry shifts the result, and
 * holeShaftArrowSegments reads that shifted geometry.
 */
#include "engine/shaft_hole.hpp"

#include <cmath>
#include <string_view>

namespace quorvel {

namespace {

// The alignment as getShaftHoleAlign gives it, without copying the text.
std::string_view alignOf(const ChainRow& row) {
  return row.shaftHoleAlign ? std::string_view(*row.shaftHoleAlign) : kDefaultShaftHoleAlign;
}

}  // namespace

std::string getShaftHoleAlign(const std::optional<std::string>& align) {
  return align ? *align : std::string(kDefaultShaftHoleAlign);
}

// Only the exact text shaft-first is kept; a missing, empty or unknown order becomes hole-first.
std::string getShaftHoleOrder(const std::optional<std::string>& order) {
  return order && *order == "shaft-first" ? "shaft-first" : "hole-first";
}

// The offset is half the nominal difference, signed by side. Hole 10.2 and shaft 10.0 give about
// 0.1 when left and about −0.1 when right. Centred, any other text or a missing nominal gives 0.
double holeShaftOffset(const ChainRow& row) {
  if (!row.holeNominal || !row.shaftNominal) return 0;
  const double hole = *row.holeNominal;
  const double shaft = *row.shaftNominal;
  const std::string_view align = alignOf(row);
  if (align == "left") return kPairSensitivity * (hole - shaft);
  if (align == "right") return kPairSensitivity * (shaft - hole);
  return 0;
}

double holeShaftClearance(const ChainRow& row) {
  if (!row.holeNominal || !row.shaftNominal) return 0;
  const double clearance = *row.holeNominal - *row.shaftNominal;
  return clearance > 0 ? clearance : 0;
}

// Only a centred pair spreads within its clearance. Clearance 0.2 gives 0.2 / (6 × 0.58) = 0.2 /
// 3.48 ≈ 0.0575.
double floatSigma(const ChainRow& row) {
  if (alignOf(row) != "center") return 0;
  const double clearance = holeShaftClearance(row);
  if (clearance == 0) return 0;
  return clearance / (6 * floatSigmaDivisor);
}

double floatVariance(const ChainRow& row) {
  const double sigma = floatSigma(row);
  return sigma * sigma;
}

ShaftHoleAlignPatch shaftHoleAlignPatch(const std::string& align) {
  return {align};
}

// Both centres sit at start when the pair is centred, when a nominal is missing or when the
// nominals are equal. Left puts the hole at end; right or any other text puts the shaft there.
HoleShaftCenters holeShaftCenters(const HoleShaftSegment& segment) {
  const double s = segment.start;
  const double e = segment.end;
  if (segment.shaftHoleAlign == "center" || !segment.holeNominal || !segment.shaftNominal ||
      *segment.holeNominal == *segment.shaftNominal) {
    return {s, s};
  }
  if (segment.shaftHoleAlign == "left") return {e, s};
  return {s, e};
}

OrderedRowCenters orderRowCenters(const std::string& order, double holeCenter, double shaftCenter) {
  if (order == "hole-first") return {holeCenter, shaftCenter};
  return {shaftCenter, holeCenter};
}

HoleShaftSegmentGeometry holeShaftSegmentGeometry(const HoleShaftSegment& segment) {
  const HoleShaftCenters centers = holeShaftCenters(segment);
  const OrderedRowCenters ordered =
      orderRowCenters(segment.shaftHoleOrder, centers.holeCenterMm, centers.shaftCenterMm);
  return {segment.start,
          segment.end,
          centers.holeCenterMm,
          centers.shaftCenterMm,
          ordered.firstRowCenterMm,
          ordered.secondRowCenterMm};
}

HoleShaftGeometry holeShaftDiagramGeometry(const HoleShaftSegment& segment) {
  const HoleShaftSegmentGeometry raw = holeShaftSegmentGeometry(segment);
  // Shift everything so that the member drawn first starts where the segment starts.
  const double shift = raw.segmentStartMm - raw.firstRowCenterMm;
  // Example: start 5, end 5.1, left gives hole 5.1 and shaft 5. Shaft-first then gives shift 0,
  // while hole-first gives shift −0.1, moving the hole to 5 and the shaft to 4.9.
  const double hole = raw.holeCenterMm + shift;
  const double shaft = raw.shaftCenterMm + shift;
  const double first = raw.firstRowCenterMm + shift;
  const double second = raw.secondRowCenterMm + shift;
  std::vector<double> path = segment.shaftHoleOrder == "hole-first"
                                 ? std::vector<double>{raw.segmentStartMm, hole, shaft}
                                 : std::vector<double>{raw.segmentStartMm, shaft, hole};
  return {raw.segmentStartMm, raw.segmentEndMm, hole, shaft, first, second, first, second, shift,
          std::move(path)};
}

std::vector<DiagramArrowSegment> holeShaftArrowSegments(const HoleShaftGeometry& geometry) {
  const double from = geometry.diagramFirstRowCenterMm;
  const double to = geometry.diagramSecondRowCenterMm;
  // Coinciding centres, as in a centred pair, get no arrow.
  if (std::fabs(to - from) < 1e-9) return {};
  return {DiagramArrowSegment{from, to, true}};
}

}  // namespace quorvel
