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

/// The caption under the accumulated sum: the worst-case and RSS tolerances, at the size that
/// fits them in the drawing's width. The caption is the drawing's last element and the only one
/// that prints them, so a view that shows it apart (ChainDiagramParts) redraws it alone when
/// they change.
struct DiagramCaption {
  std::string text;
  double fontSize;
};
DiagramCaption chainDiagramCaption(const DiagramAnalysis& analysis, double layoutWidth,
                                   std::string_view locale);

/// The svg element at the layout's size; nothing when no row has content.
std::optional<SvgElement> chainDiagramSvg(const ChainDiagramInput& input,
                                          double viewWidth = kDiagramWidth);

/// The diagram drawn for a view that lays its caption over it as a drawing of its own: the svg
/// element at the layout's size without the caption, and the caption.
struct ChainDiagramParts {
  double width;
  double height;
  SvgElement svg;
  SvgElement caption;
};
std::optional<ChainDiagramParts> chainDiagramParts(const ChainDiagramInput& input,
                                                   double viewWidth = kDiagramWidth);

/// The diagram as standalone SVG markup at its natural size; nothing when no row has content.
std::optional<std::string> renderChainDiagramMarkup(const ChainDiagramInput& input);

}  // namespace quorvel
