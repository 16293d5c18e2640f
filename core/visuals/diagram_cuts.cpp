#include "visuals/diagram_cuts.hpp"

namespace quorvel {
namespace {

// A row's last label line stands 8 above the next row's blocks and its texts reach about 4.5
// below that line; a pair's glyph rises 2 above its row's blocks, its outline 0.6 more. A cut 3
// above the next row's blocks passes between the two.
constexpr double kCutAboveNextRow = 3;

// The last label line a row uses: its further lines follow line 0, or, in a pair's row, the
// line 1 that stands where a linear row's dimension lines are.
std::size_t lastLabelLine(const DiagramLayout& layout, std::size_t rowIndex) {
  const std::size_t further = layout.rowLabels[rowIndex].furtherLines;
  return layout.rows[rowIndex].isShaftHole && further > 0 ? further + 1 : further;
}

}  // namespace

std::vector<DiagramCut> diagramCuts(const DiagramLayout& layout) {
  std::vector<DiagramCut> cuts;
  for (std::size_t row = 0; row < layout.rows.size(); ++row) {
    if (row > 0) cuts.push_back({layout.getRowLayout(row).blockTop - kCutAboveNextRow, true});
    // Halfway between two further lines: their texts are 12 apart and at most 9 high.
    const std::size_t last = lastLabelLine(layout, row);
    for (std::size_t line = 1; line < last; ++line) {
      cuts.push_back({layout.labelY(row, line) + kLabelLineStep / 2, false});
    }
  }
  return cuts;
}

std::vector<DiagramCut> chainDiagramCuts(const ChainDiagramInput& input) {
  const ChainDiagramModel model =
      buildChainDiagramModel(input.chainRows, input.specification, input.analysis.nominalGap);
  if (model.isEmpty) return {};
  return diagramCuts(layoutChainDiagram(model));
}

}  // namespace quorvel
