#pragma once

// The distribution chart's texts under its plot, and where they stand: each centred on its mark
// as far as the chart's width allows, on the first line from its own down where it overprints
// none placed before it. The limits and the mean are placed first and share the first line; the
// capability labels start a line below. The reports and the page place them alike, the reports
// in drawing units, the page in pixels at its own text size.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "visuals/chart_geometry.hpp"

namespace quorvel {

struct ChartLabel {
  enum class Kind { LowerLimit, UpperLimit, Target, Cpk, Mean };
  Kind kind;
  std::string text;
  std::string_view fill;
  double markX;           // view units
  double fontSize;        // in the reports, view units
  double ownY;            // its baseline in the reports on its first line
  std::size_t firstLine;  // 0 for the limits and the mean, 1 for the capability labels
};

/// Where the chart's words come from: the English dictionary for "en-US", else the Chinese.
std::string_view chartWordsLocale(std::string_view locale);

/// The target and Cpk labels of the markers, in drawing order.
std::vector<ChartLabel> capabilityLabels(const CapabilityMarkers& markers, double baseY,
                                         std::string_view locale);

/// The labels the geometry has, in drawing order: the limits, the target and Cpk labels, the
/// mean (in `meanFill`). Their words are the dictionary's: English for "en-US", else Chinese.
std::vector<ChartLabel> chartLabels(const DistributionGeometry& geometry, std::string_view locale,
                                    std::string_view meanFill);

struct PlacedChartLabel {
  double x;  // the middle of the label
  std::size_t line;
};

/// The labels placed in a room `width` wide, with marks at `scale` × their x and the widths
/// given; two labels on a line keep `gap` apart.
std::vector<PlacedChartLabel> placeChartLabels(const std::vector<ChartLabel>& labels,
                                               const std::vector<double>& widths, double scale,
                                               double width, double gap);

/// The labels placed on the chart of the reports, in its own units and sans-serif font.
std::vector<PlacedChartLabel> placeReportChartLabels(const std::vector<ChartLabel>& labels);

/// A label's baseline on a line of the chart of the reports: its own on its first line, the
/// capability labels' on the next, then a line every 10 units.
double reportLabelY(const ChartLabel& label, std::size_t line);

/// The height of the chart of the reports: its own, or more where labels need more lines.
double reportChartHeight(const std::vector<ChartLabel>& labels,
                         const std::vector<PlacedChartLabel>& placed);

/// The width of a label on the page, in pixels at the page's label size.
double screenLabelWidth(const ChartLabel& label);

/// The text size of the page's labels and what two of them keep free between them, pixels.
inline constexpr double kScreenLabelSize = 10;
inline constexpr double kScreenLabelGap = 4;

}  // namespace quorvel
