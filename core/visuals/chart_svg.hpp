#pragma once

// The distribution chart drawn from its geometry: the standalone SVG text of the reports and the
// markup the page shows, one element tree for both.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "visuals/chart_geometry.hpp"
#include "visuals/svg_element.hpp"

namespace quorvel {

/// The chart's fixed palette, by role.
struct ChartColors {
  std::string_view outOfSpec = "#f87171";
  std::string_view inSpec = "#bbf7d0";
  std::string_view specLimitStroke = "#737373";
  double specLimitStrokeWidth = 1;
  std::string_view processSpreadStroke = "#64748b";
  double processSpreadStrokeWidth = 1;
  std::string_view processSpreadStrokeDasharray = "3 2";
  std::string_view targetCpkStroke = "#d97706";
  double targetCpkStrokeWidth = 1;
  std::string_view targetCpkStrokeDasharray = "2 2";
  std::string_view meanStroke = "#0d9488";
};
inline constexpr ChartColors chartColors{};

/// The ±3σ lines, the target lines not too close to their limits, then the target and the Cpk
/// label, as elements of the SVG text form.
SvgElements capabilityMarkerElements(const CapabilityMarkers& markers, double baseY,
                                     std::string_view locale);

/// The same as SVG text, one element to a line.
std::string capabilityMarkersSvg(const CapabilityMarkers& markers, double baseY,
                                 std::string_view locale);

/// The chart of the reports as an element tree; nothing when there is no geometry.
std::optional<SvgElement> distributionChartElement(const ChartAnalysis& analysis,
                                                   const NumberOrNA& lowerLimit,
                                                   const NumberOrNA& upperLimit,
                                                   std::string_view locale = "en-US");

/// The chart as standalone SVG text; nothing when there is no geometry (mean missing, σ not a
/// finite number greater than 0).
std::optional<std::string> renderDistributionChartSvg(const ChartAnalysis& analysis,
                                                      const NumberOrNA& lowerLimit,
                                                      const NumberOrNA& upperLimit,
                                                      std::string_view locale = "en-US");

/// A drawn piece of the chart on the page: its element's name and attributes in writing order.
struct ChartShape {
  std::string_view tag;
  std::vector<std::pair<std::string, std::string>> attributes;
};

/// A label of the chart on the page, placed for the width the chart is shown at: its left edge
/// in pixels and its line under the plot.
struct ScreenChartLabel {
  std::string text;
  std::string fill;
  double left;
  std::size_t line;
};

/// The chart as the page shows it: the theme's colour tokens as CSS variables for the base line,
/// the curve and the mean, no fixed size (the page sizes it to its container), and its texts
/// aside as labels in the interface font, placed for a chart `widthPx` pixels wide.
struct DistributionChartView {
  std::string viewBox;
  double width;      // view units
  double height;     // view units
  double baseY;      // view units
  double labelSize;  // pixels
  std::string ariaLabel;
  std::vector<ChartShape> shapes;  // in painting order
  std::vector<ScreenChartLabel> labels;
};

/// Nothing without geometry.
std::optional<DistributionChartView> distributionChartView(const ChartAnalysis& analysis,
                                                           const NumberOrNA& lowerLimit,
                                                           const NumberOrNA& upperLimit,
                                                           std::string_view locale, double widthPx);

}  // namespace quorvel
