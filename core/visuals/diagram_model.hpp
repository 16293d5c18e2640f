#pragma once

// The chain diagram's model: one segment per drawn row along a millimetre axis, and the drawing
// rows (horizontal bands) the segments are grouped into.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/number_or_na.hpp"
#include "engine/records.hpp"
#include "engine/shaft_hole.hpp"

namespace quorvel {

/// One included row of the chain. Its pair fields (start, end, alignment, order, nominals) are
/// the ones `holeShaftDiagramGeometry` places a pair by.
struct DiagramSegment : HoleShaftSegment {
  std::string id;
  std::string label;       // the part code, else "L" and the row's number ("L?" without one)
  double value = 0;        // |segmentValue|, millimetres
  double signedValue = 0;  // segmentValue × segmentSign
  std::string itemType = "linear";

  bool isShaftHole() const { return itemType == "shaft-hole"; }
};

struct ChainDiagramModel {
  std::vector<DiagramSegment> segments;
  double totalSigned = 0;         // the last segment's end
  double nominalTotalSigned = 0;  // the signed nominal sum the summary dimension shows
  std::optional<double> nominalGap;
  NumberOrNA specLower = NumberOrNA::na();
  NumberOrNA specUpper = NumberOrNA::na();
  bool isEmpty = true;
};

/// One horizontal band of the drawing.
struct DiagramRow {
  int sign = 1;
  std::vector<DiagramSegment> segments;
  std::vector<std::size_t> modelIndices;  // where each segment stands in the model's list
  int rowIndex = 0;
  bool isShaftHole = false;
};

/// |holeShaftOffset| for a pair row, else the nominal dimension (0 when missing).
double segmentValue(const ChainRow& row);
/// +1 for a pair row, else the sign of the direction (1 when missing).
int segmentSign(const ChainRow& row);

ChainDiagramModel buildChainDiagramModel(const std::vector<ChainRow>& chainRows,
                                         const Specification& specification,
                                         std::optional<double> nominalGap);

/// Zero-valued linear segments get no band; a pair always gets one of its own.
std::vector<DiagramRow> groupDiagramRows(const std::vector<DiagramSegment>& segments);

/// The text of a linear segment's block: "P-100=25", "L2=−12.500".
std::string signedSegmentLabel(const DiagramSegment& segment);
/// The text beside a pair glyph: "L1= Ø10/Ø9.500", else the signed label.
std::string fitSegmentLabel(const DiagramSegment& segment);

}  // namespace quorvel
