#pragma once

// Where a tall chain diagram may be cut across when it is printed over several pages: between
// two drawing rows, or, for a row too tall for a page by itself, between two of its further
// label lines. No cut passes through a text, a block or a pair's glyph; the summary dimension,
// the limits and the caption lie below the last cut.

#include <vector>

#include "visuals/diagram_drawing.hpp"
#include "visuals/diagram_layout.hpp"

namespace quorvel {

struct DiagramCut {
  double y;          // drawing units from the top
  bool betweenRows;  // else between two further label lines of one row
  bool operator==(const DiagramCut&) const = default;
};

/// The cuts of a laid-out drawing, top to bottom.
std::vector<DiagramCut> diagramCuts(const DiagramLayout& layout);

/// The cuts of the drawing `renderChainDiagramMarkup` makes of the input; none when it is empty.
std::vector<DiagramCut> chainDiagramCuts(const ChainDiagramInput& input);

}  // namespace quorvel
