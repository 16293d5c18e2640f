#pragma once

// Where the chain diagram puts things: the horizontal millimetre scale, the drawn extent of each
// segment, the drawing rows' positions and the drawing's height. Drawing units: x to the right,
// y downward.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "visuals/diagram_labels.hpp"
#include "visuals/diagram_model.hpp"
#include "visuals/svg_element.hpp"

namespace quorvel {

inline constexpr double kDiagramWidth = 520;

struct DiagramRowLayout {
  double blockTop;
  double blockHeight;
  double dimLineY;  // the y of the row's dimension lines
};

struct SegmentVisualExtent {
  double visualStart;
  double visualEnd;
  std::optional<double> holeCenterMm;  // pairs only
};

struct DiagramLayout {
  double width = kDiagramWidth;
  double height = 0;
  Insets padding{12, 20, 64, 20};
  double originMm = 0;
  double chainMin = 0;  // the horizontal range, relative to the origin, millimetres
  double span = 0;
  std::vector<DiagramRow> rows;
  std::vector<RowLabels> rowLabels;  // one per drawing row
  double summaryY = 0;

  /// x of a chain position in millimetres.
  double scale(double mm) const;
  DiagramRowLayout getRowLayout(std::size_t rowIndex) const;
  /// The y of a row's label line: the middle of its blocks for line 0, else below its dimensions.
  double labelY(std::size_t rowIndex, std::size_t line) const;

 private:
  friend DiagramLayout layoutChainDiagram(const ChainDiagramModel& model, double width);
  // The further label lines of the rows above each row, those of the rows past the last included.
  std::vector<std::size_t> linesAbove_;
};

/// Half the hole nominal of a pair with a positive hole nominal, else 0.
double holeRadius(const DiagramSegment& segment);

/// The drawn extent of segments[index]: a pair spans its hole; the segment after a pair starts
/// at the pair's second-row centre; the one before a pair runs to its first-row centre.
SegmentVisualExtent segmentVisualExtent(const std::vector<DiagramSegment>& segments,
                                        std::size_t index);

/// Where the drawn chain ends, millimetres (0 without segments).
double chainVisualEnd(const std::vector<DiagramSegment>& segments);

/// The x of each segment's drawn start and end in a drawing row.
std::vector<std::pair<double, double>> rowSpans(const DiagramLayout& layout,
                                                const ChainDiagramModel& model,
                                                const DiagramRow& row);

DiagramLayout layoutChainDiagram(const ChainDiagramModel& model, double width = kDiagramWidth);

}  // namespace quorvel
