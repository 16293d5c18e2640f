#include "visuals/chart_svg.hpp"

#include <cmath>

#include "i18n/report_values.hpp"
#include "visuals/visual_numbers.hpp"

namespace quorvel {
namespace {

constexpr std::string_view kFontFamily = "sans-serif";
constexpr std::string_view kBaseLineStroke = "#d4d4d4";
constexpr std::string_view kCurveStroke = "#525252";

bool isEnglish(std::string_view locale) {
  return locale == "en-US";
}

SvgElement chartText(double x, double y, std::string_view fill, double fontSize, std::string text) {
  SvgElement element("text");
  element.set("x", x).set("y", y).set("text-anchor", "middle").set("fill", fill);
  element.set("font-size", fontSize).set("font-family", kFontFamily);
  return element.setText(std::move(text));
}

SvgElement filledPath(const std::string& data, std::string_view fill) {
  return SvgElement("path").set("d", data).set("fill", fill);
}

SvgElement limitGroup(double x, double baseY, std::string_view name, double limit) {
  SvgElement group("g");
  group.add(svgLine(x, baseY - 5, x, baseY, chartColors.specLimitStroke,
                    chartColors.specLimitStrokeWidth));
  group.add(chartText(x, baseY + 12, chartColors.specLimitStroke, 8,
                      std::string(name) + " " + formatChartNumber(limit)));
  return group;
}

bool targetLineShown(std::optional<double> targetX, std::optional<double> limitX) {
  return targetX && (!limitX || std::fabs(*targetX - *limitX) > minTargetLineGapPx);
}

}  // namespace

SvgElements capabilityMarkerElements(const CapabilityMarkers& markers, double baseY,
                                     std::string_view locale) {
  SvgElements out;
  for (const double x : {markers.minus3SigmaX, markers.plus3SigmaX}) {
    out.push_back(svgLine(x, markerTopY, x, baseY, chartColors.processSpreadStroke,
                          chartColors.processSpreadStrokeWidth,
                          chartColors.processSpreadStrokeDasharray));
  }
  const std::pair<std::optional<double>, std::optional<double>> targets[] = {
      {markers.targetLowerX, markers.lowerX}, {markers.targetUpperX, markers.upperX}};
  for (const auto& [targetX, limitX] : targets) {
    if (!targetLineShown(targetX, limitX)) continue;
    out.push_back(svgLine(*targetX, markerTopY, *targetX, baseY, chartColors.targetCpkStroke,
                          chartColors.targetCpkStrokeWidth, chartColors.targetCpkStrokeDasharray));
  }

  // Each label stands at its side's target position, else at that side's ±3σ line.
  const double lowerLabelX = markers.targetLowerX.value_or(markers.minus3SigmaX);
  const double upperLabelX = markers.targetUpperX.value_or(markers.plus3SigmaX);
  const bool lowerLimits = markers.limitingSide == "lower";
  const double y = baseY + labelOffsets.cpk;
  const std::string targetWord = isEnglish(locale) ? "Target Cpk" : "\u76ee\u6807 Cpk";
  out.push_back(chartText(lowerLimits ? upperLabelX : lowerLabelX, y, chartColors.targetCpkStroke,
                          7, targetWord + " " + formatReportNumber(markers.targetCpk, 2)));
  out.push_back(chartText(lowerLimits ? lowerLabelX : upperLabelX, y,
                          chartColors.processSpreadStroke, 7,
                          "Cpk " + formatReportNumber(markers.cpk, 2)));
  return out;
}

std::string capabilityMarkersSvg(const CapabilityMarkers& markers, double baseY,
                                 std::string_view locale) {
  std::string text;
  for (const SvgElement& element : capabilityMarkerElements(markers, baseY, locale)) {
    if (!text.empty()) text += '\n';
    text += writeSvgElement(element);
  }
  return text;
}

std::optional<std::string> renderDistributionChartSvg(const ChartAnalysis& analysis,
                                                      const NumberOrNA& lowerLimit,
                                                      const NumberOrNA& upperLimit,
                                                      std::string_view locale) {
  const std::optional<DistributionGeometry> geometry =
      buildDistributionGeometry(analysis, lowerLimit, upperLimit);
  if (!geometry) return std::nullopt;
  const DistributionGeometry& g = *geometry;
  const double plotLeft = chartMargins.left;
  const double plotRight = kChartWidth - chartMargins.right;

  SvgElement svg("svg");
  svg.set("xmlns", "http://www.w3.org/2000/svg").set("viewBox", "0 0 320 168");
  svg.set("width", kChartWidth).set("height", kChartHeight).set("role", "img");
  svg.set("aria-label", isEnglish(locale) ? "Tolerance distribution comparison chart"
                                          : "\u516c\u5dee\u5206\u5e03\u5bf9\u6bd4\u56fe");
  svg.add(svgLine(plotLeft, g.baseY, plotRight, g.baseY, kBaseLineStroke, 1));
  if (g.leftArea) svg.add(filledPath(*g.leftArea, chartColors.outOfSpec));
  if (g.rightArea) svg.add(filledPath(*g.rightArea, chartColors.outOfSpec));
  if (g.centerArea) svg.add(filledPath(*g.centerArea, chartColors.inSpec));
  svg.add(filledPath(g.area, "none").set("stroke", kCurveStroke).set("stroke-width", 1.2));
  if (g.lower) svg.add(limitGroup(*g.lowerX, g.baseY, "LSL", *g.lower));
  if (g.upper) svg.add(limitGroup(*g.upperX, g.baseY, "USL", *g.upper));
  if (g.capabilityMarkers) {
    svg.addAll(capabilityMarkerElements(*g.capabilityMarkers, g.baseY, locale));
  }
  svg.add(svgLine(g.meanX, markerTopY, g.meanX, g.baseY, chartColors.meanStroke, 1));
  svg.add(chartText(g.meanX, g.baseY + labelOffsets.mean, chartColors.meanStroke, 8,
                    "\u03bc " + formatChartNumber(g.mean)));
  return writeSvgText(svg);
}

}  // namespace quorvel
