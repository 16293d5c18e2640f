#pragma once

// The distribution chart drawn from its geometry: the standalone SVG text of the reports and the
// markup the page shows, one element tree for both.

#include <optional>
#include <string>
#include <string_view>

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

/// The on-screen form of the marker lines and labels: the interface's words, the interface font
/// with sizes from the style.
std::string capabilityMarkerLinesMarkup(const CapabilityMarkers& markers, double baseY,
                                        std::string_view locale);

/// The chart as standalone SVG text; nothing when there is no geometry (mean missing, σ not a
/// finite number greater than 0).
std::optional<std::string> renderDistributionChartSvg(const ChartAnalysis& analysis,
                                                      const NumberOrNA& lowerLimit,
                                                      const NumberOrNA& upperLimit,
                                                      std::string_view locale = "en-US");

/// The chart as the page shows it: no fixed size (the page sizes it to its container), the theme's
/// colour tokens as CSS variables for the base line, the curve and the mean, the interface font
/// with sizes from the style, the labels in the interface's words; nothing without geometry.
std::optional<std::string> distributionChartMarkup(const ChartAnalysis& analysis,
                                                   const NumberOrNA& lowerLimit,
                                                   const NumberOrNA& upperLimit,
                                                   std::string_view locale = "en-US");

}  // namespace quorvel
