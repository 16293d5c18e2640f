#pragma once

// The whole chain diagram as one SVG element tree, and its static markup for the reports.

#include <optional>
#include <string>
#include <vector>

#include "engine/analysis.hpp"
#include "engine/records.hpp"
#include "visuals/diagram_layout.hpp"
#include "visuals/svg_element.hpp"

namespace quorvel {

/// The figures of the analysis the diagram reads; any of them may be missing.
struct DiagramAnalysis {
  std::optional<double> nominalGap;
  std::optional<double> worstCaseTolerance;
  std::optional<double> rssTolerance;
};
DiagramAnalysis diagramAnalysis(const AnalysisResult& analysis);

struct ChainDiagramInput {
  std::vector<ChainRow> chainRows;
  Specification specification;
  DiagramAnalysis analysis;
  std::string locale = "en-US";
};

/// The content of the diagram's svg element, in painting order.
SvgElements chainDiagramDrawing(const ChainDiagramModel& model, const DiagramLayout& layout,
                                const DiagramAnalysis& analysis, std::string_view locale);

/// The caption under the accumulated sum: the worst-case and RSS tolerances. It is the last
/// element of the drawing and the only one that reads them, so the page can redraw it alone.
SvgElement chainDiagramCaption(double layoutWidth, double summaryY, const DiagramAnalysis& analysis,
                               std::string_view locale);

/// The svg element shown at the given size (the layout's when not given); nothing when no row
/// has content.
std::optional<SvgElement> chainDiagramSvg(const ChainDiagramInput& input,
                                          std::optional<double> width = std::nullopt,
                                          std::optional<double> height = std::nullopt,
                                          double viewWidth = kDiagramWidth);

/// The diagram as standalone SVG markup at its natural size; nothing when no row has content.
std::optional<std::string> renderChainDiagramMarkup(const ChainDiagramInput& input);

}  // namespace quorvel
