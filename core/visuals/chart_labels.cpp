/*
 * Builds the texts under the distribution chart (the limits, the mean, and the target and Cpk
 * values) and places them on lines so none overprints another. The same code serves the report
 * chart and the page. chartLabels assembles the labels from the geometry, and placeChartLabels
 * fits them on lines through LabelLines in two passes. reportLabelY and reportChartHeight then
 * turn those lines into baselines and the height the report chart needs.
 */
#include "visuals/chart_labels.hpp"

#include <algorithm>
#include <cmath>

#include "i18n/report_values.hpp"
#include "i18n/translate.hpp"
#include "visuals/chart_svg.hpp"
#include "visuals/label_lines.hpp"
#include "visuals/text_metrics.hpp"
#include "visuals/visual_numbers.hpp"

namespace quorvel {
namespace {

constexpr double kLimitLabelY = 12;  // below the base line
constexpr double kValueSize = 8;     // the limits and the mean
constexpr double kCapabilitySize = 7;
constexpr double kLineStep = 10;
constexpr double kReportGap = 2;

bool placedFirst(const ChartLabel& label) {
  return label.firstLine == 0;
}

}  // namespace

std::string_view chartWordsLocale(std::string_view locale) {
  // Any other locale, including an empty one, gets the Chinese words.
  return locale == "en-US" ? "en-US" : "zh-CN";
}

std::vector<ChartLabel> capabilityLabels(const CapabilityMarkers& m, double baseY,
                                         std::string_view locale) {
  using Kind = ChartLabel::Kind;
  // Each stands at its side's target position, else at that side's ±3σ line; the Cpk label on
  // the limiting side.
  const double lowerX = m.targetLowerX.value_or(m.minus3SigmaX);
  const double upperX = m.targetUpperX.value_or(m.plus3SigmaX);
  const bool lowerLimits = m.limitingSide == "lower";
  const double y = baseY + labelOffsets.cpk;
  const std::string_view words = chartWordsLocale(locale);
  return {{Kind::Target,
           translate(words, "chart.targetCpk", {{"value", formatReportNumber(m.targetCpk, 2)}}),
           chartColors.targetCpkStroke, lowerLimits ? upperX : lowerX, kCapabilitySize, y, 1},
          {Kind::Cpk, translate(words, "chart.cpk", {{"value", formatReportNumber(m.cpk, 2)}}),
           chartColors.processSpreadStroke, lowerLimits ? lowerX : upperX, kCapabilitySize, y, 1}};
}

std::vector<ChartLabel> chartLabels(const DistributionGeometry& g, std::string_view locale,
                                    std::string_view meanFill) {
  using Kind = ChartLabel::Kind;
  const double limitY = g.baseY + kLimitLabelY;
  std::vector<ChartLabel> labels;
  if (g.lower) {
    // The geometry sets lowerX whenever lower is set, so the dereference holds; the same is true
    // for upperX.
    labels.push_back({Kind::LowerLimit, "LSL " + formatChartNumber(*g.lower),
                      chartColors.specLimitStroke, *g.lowerX, kValueSize, limitY, 0});
  }
  if (g.upper) {
    labels.push_back({Kind::UpperLimit, "USL " + formatChartNumber(*g.upper),
                      chartColors.specLimitStroke, *g.upperX, kValueSize, limitY, 0});
  }
  if (g.capabilityMarkers) {
    for (ChartLabel& label : capabilityLabels(*g.capabilityMarkers, g.baseY, locale)) {
      labels.push_back(std::move(label));
    }
  }
  // The mean label is always present, placed just below the base line.
  labels.push_back({Kind::Mean, "\u03bc " + formatChartNumber(g.mean), meanFill, g.meanX,
                    kValueSize, g.baseY + labelOffsets.mean, 0});
  return labels;
}

std::vector<PlacedChartLabel> placeChartLabels(const std::vector<ChartLabel>& labels,
                                               const std::vector<double>& widths, double scale,
                                               double width, double gap) {
  std::vector<PlacedChartLabel> placed(labels.size());
  LabelLines lines(0, width, gap);
  for (const bool first : {true, false}) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (placedFirst(labels[i]) != first) continue;
      // scale turns view units into the room's units: 1 for the reports, widthPx / 320 on the
      // page.
      const double x = labels[i].markX * scale;
      const TextSpan wanted = TextSpan::centredOn(x, widths[i]);
      const LabelLines::Placed at = lines.placeOnFirstFreeLine(wanted, labels[i].firstLine);
      // A label that stays is written at its mark's own x, exactly as it always was.
      placed[i] = {at.span.left == wanted.left ? x : (at.span.left + at.span.right) / 2, at.line};
    }
  }
  return placed;
}

std::vector<PlacedChartLabel> placeReportChartLabels(const std::vector<ChartLabel>& labels) {
  std::vector<double> widths;
  for (const ChartLabel& label : labels) {
    widths.push_back(textAdvance(label.text, DrawingFont::SansSerif, label.fontSize));
  }
  return placeChartLabels(labels, widths, 1, kChartWidth, kReportGap);
}

double reportLabelY(const ChartLabel& label, std::size_t line) {
  if (line == label.firstLine) return label.ownY;
  const double capabilityY = kChartHeight - chartMargins.bottom + labelOffsets.cpk;
  return capabilityY + kLineStep * (static_cast<double>(line) - 1);
}

double reportChartHeight(const std::vector<ChartLabel>& labels,
                         const std::vector<PlacedChartLabel>& placed) {
  double height = kChartHeight;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const double descent = textReach(DrawingFont::SansSerif, labels[i].fontSize).descent;
    // Rounds up to whole units and keeps 2 units below the lowest descent; the height is never
    // less than kChartHeight.
    height = std::max(height, std::ceil(reportLabelY(labels[i], placed[i].line) + descent + 2));
  }
  return height;
}

double screenLabelWidth(const ChartLabel& label) {
  // Measured in the interface font at the page's 10 px, whatever the label's report font size.
  return textAdvance(label.text, DrawingFont::Interface, kScreenLabelSize);
}

}  // namespace quorvel
