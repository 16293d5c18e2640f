#pragma once

// Shaft-and-hole pair rows: alignment and order with their defaults, the nominal offset, the
// clearance, the float spread, and where a pair is drawn in the chain diagram. Millimetres.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records.hpp"

namespace quorvel {

// Sensitivity of a diametral fit on one side of the chain, for nominals and tolerances.
inline constexpr double kPairSensitivity = 0.5;
inline constexpr double floatSigmaDivisor = 0.58;
// The alignment of a pair that has none.
inline constexpr std::string_view kDefaultShaftHoleAlign = "right";

std::string getShaftHoleAlign(const std::optional<std::string>& align);  // the default when missing
std::string getShaftHoleOrder(const std::optional<std::string>& order);  // "hole-first" default
inline std::string getShaftHoleAlign(const ChainRow& row) {
  return getShaftHoleAlign(row.shaftHoleAlign);
}
inline std::string getShaftHoleOrder(const ChainRow& row) {
  return getShaftHoleOrder(row.shaftHoleOrder);
}

double holeShaftOffset(const ChainRow& row);
double holeShaftClearance(const ChainRow& row);
double floatSigma(const ChainRow& row);
double floatVariance(const ChainRow& row);

// The row patch that sets an alignment: only {shaftHoleAlign}.
struct ShaftHoleAlignPatch {
  std::string shaftHoleAlign;
};
ShaftHoleAlignPatch shaftHoleAlignPatch(const std::string& align);

// The fields of a chain diagram segment that place a pair: positions before and after the pair
// along the chain, and the alignment and order as the getters give them.
struct HoleShaftSegment {
  double start = 0;
  double end = 0;
  std::string shaftHoleAlign{kDefaultShaftHoleAlign};
  std::string shaftHoleOrder = "hole-first";
  std::optional<double> holeNominal;
  std::optional<double> shaftNominal;
};

struct HoleShaftCenters {
  double holeCenterMm;
  double shaftCenterMm;
};

struct OrderedRowCenters {
  double firstRowCenterMm;
  double secondRowCenterMm;
};

struct HoleShaftSegmentGeometry {
  double segmentStartMm;
  double segmentEndMm;
  double holeCenterMm;
  double shaftCenterMm;
  double firstRowCenterMm;
  double secondRowCenterMm;
};

struct HoleShaftGeometry {
  double segmentStartMm;
  double segmentEndMm;
  double holeCenterMm;
  double shaftCenterMm;
  double firstRowCenterMm;
  double secondRowCenterMm;
  double diagramFirstRowCenterMm;
  double diagramSecondRowCenterMm;
  double diagramShiftMm;
  std::vector<double> diagramPathMm;  // start, first member's centre, second member's centre
};

struct DiagramArrowSegment {
  double fromMm;
  double toMm;
  bool hasArrowhead = true;
};

HoleShaftCenters holeShaftCenters(const HoleShaftSegment& segment);
OrderedRowCenters orderRowCenters(const std::string& order, double holeCenter, double shaftCenter);
HoleShaftSegmentGeometry holeShaftSegmentGeometry(const HoleShaftSegment& segment);
HoleShaftGeometry holeShaftDiagramGeometry(const HoleShaftSegment& segment);
std::vector<DiagramArrowSegment> holeShaftArrowSegments(const HoleShaftGeometry& geometry);

}  // namespace quorvel
