#include "visuals/chart_svg.hpp"

#include <cmath>

#include "i18n/report_values.hpp"
#include "i18n/translate.hpp"
#include "visuals/visual_numbers.hpp"

namespace quorvel {
namespace {

// What differs between the chart in a report and the chart on screen; the geometry does not.
struct ChartForm {
  std::string_view baseLineStroke;
  std::string_view curveStroke;
  std::optional<double> curveOpacity;
  std::string_view meanStroke;
  bool standalone;  // fixed size, its own font and font sizes, labels in the report's words
};

constexpr ChartForm kReportForm{"#d4d4d4", "#525252", std::nullopt, chartColors.meanStroke, true};
// On screen the theme's colour tokens, the interface font, sizes from the style.
constexpr ChartForm kScreenForm{"var(--border)", "var(--foreground)", 0.7, "var(--chart-2)", false};

bool isEnglish(std::string_view locale) {
  return locale == "en-US";
}

SvgElement chartText(const ChartForm& form, double x, double y, std::string_view fill, int fontSize,
                     std::string text) {
  SvgElement element("text");
  element.set("x", x).set("y", y).set("text-anchor", "middle").set("fill", fill);
  if (form.standalone) {
    element.set("font-size", fontSize).set("font-family", "sans-serif");
  } else {
    element.set("style", "font-size:" + std::to_string(fontSize) + "px");
  }
  return element.setText(std::move(text));
}

SvgElement filledPath(const std::string& data, std::string_view fill) {
  return SvgElement("path").set("d", data).set("fill", fill);
}

SvgElement limitGroup(const ChartForm& form, double x, double baseY, std::string_view name,
                      double limit) {
  SvgElement group("g");
  group.add(svgLine(x, baseY - 5, x, baseY, chartColors.specLimitStroke,
                    chartColors.specLimitStrokeWidth));
  group.add(chartText(form, x, baseY + 12, chartColors.specLimitStroke, 8,
                      std::string(name) + " " + formatChartNumber(limit)));
  return group;
}

bool targetLineShown(std::optional<double> targetX, std::optional<double> limitX) {
  return targetX && (!limitX || std::fabs(*targetX - *limitX) > minTargetLineGapPx);
}

std::string targetLabel(const ChartForm& form, std::string_view locale, const std::string& value) {
  if (!form.standalone) return translate(locale, "chart.targetCpk", {{"value", value}});
  return (isEnglish(locale) ? "Target Cpk " : "\u76ee\u6807 Cpk ") + value;
}

std::string cpkLabel(const ChartForm& form, std::string_view locale, const std::string& value) {
  if (!form.standalone) return translate(locale, "chart.cpk", {{"value", value}});
  return "Cpk " + value;
}

SvgElements markerElements(const ChartForm& form, const CapabilityMarkers& markers, double baseY,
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
  out.push_back(chartText(form, lowerLimits ? upperLabelX : lowerLabelX, y,
                          chartColors.targetCpkStroke, 7,
                          targetLabel(form, locale, formatReportNumber(markers.targetCpk, 2))));
  out.push_back(chartText(form, lowerLimits ? lowerLabelX : upperLabelX, y,
                          chartColors.processSpreadStroke, 7,
                          cpkLabel(form, locale, formatReportNumber(markers.cpk, 2))));
  return out;
}

SvgElement chartElement(const ChartForm& form, const DistributionGeometry& g,
                        std::string_view locale) {
  SvgElement svg("svg");
  svg.set("xmlns", "http://www.w3.org/2000/svg").set("viewBox", "0 0 320 168");
  if (form.standalone) {
    svg.set("width", kChartWidth).set("height", kChartHeight).set("role", "img");
    svg.set("aria-label", isEnglish(locale) ? "Tolerance distribution comparison chart"
                                            : "\u516c\u5dee\u5206\u5e03\u5bf9\u6bd4\u56fe");
  } else {
    svg.set("role", "img").set("aria-label", translate(locale, "chart.ariaLabel"));
  }
  svg.add(svgLine(chartMargins.left, g.baseY, kChartWidth - chartMargins.right, g.baseY,
                  form.baseLineStroke));
  if (g.leftArea) svg.add(filledPath(*g.leftArea, chartColors.outOfSpec));
  if (g.rightArea) svg.add(filledPath(*g.rightArea, chartColors.outOfSpec));
  if (g.centerArea) svg.add(filledPath(*g.centerArea, chartColors.inSpec));
  SvgElement curve = filledPath(g.area, "none");
  curve.set("stroke", form.curveStroke).set("stroke-width", 1.2);
  if (form.curveOpacity) curve.set("stroke-opacity", *form.curveOpacity);
  svg.add(std::move(curve));
  if (g.lower) svg.add(limitGroup(form, *g.lowerX, g.baseY, "LSL", *g.lower));
  if (g.upper) svg.add(limitGroup(form, *g.upperX, g.baseY, "USL", *g.upper));
  if (g.capabilityMarkers) svg.addAll(markerElements(form, *g.capabilityMarkers, g.baseY, locale));
  svg.add(svgLine(g.meanX, markerTopY, g.meanX, g.baseY, form.meanStroke));
  svg.add(chartText(form, g.meanX, g.baseY + labelOffsets.mean, form.meanStroke, 8,
                    "\u03bc " + formatChartNumber(g.mean)));
  return svg;
}

std::optional<SvgElement> chartOf(const ChartForm& form, const ChartAnalysis& analysis,
                                  const NumberOrNA& lowerLimit, const NumberOrNA& upperLimit,
                                  std::string_view locale) {
  const std::optional<DistributionGeometry> geometry =
      buildDistributionGeometry(analysis, lowerLimit, upperLimit);
  if (!geometry) return std::nullopt;
  return chartElement(form, *geometry, locale);
}

}  // namespace

SvgElements capabilityMarkerElements(const CapabilityMarkers& markers, double baseY,
                                     std::string_view locale) {
  return markerElements(kReportForm, markers, baseY, locale);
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

std::string capabilityMarkerLinesMarkup(const CapabilityMarkers& markers, double baseY,
                                        std::string_view locale) {
  std::string markup;
  for (const SvgElement& element : markerElements(kScreenForm, markers, baseY, locale)) {
    markup += writeMarkup(element);
  }
  return markup;
}

std::optional<std::string> renderDistributionChartSvg(const ChartAnalysis& analysis,
                                                      const NumberOrNA& lowerLimit,
                                                      const NumberOrNA& upperLimit,
                                                      std::string_view locale) {
  const std::optional<SvgElement> chart =
      chartOf(kReportForm, analysis, lowerLimit, upperLimit, locale);
  if (!chart) return std::nullopt;
  return writeSvgText(*chart);
}

std::optional<std::string> distributionChartMarkup(const ChartAnalysis& analysis,
                                                   const NumberOrNA& lowerLimit,
                                                   const NumberOrNA& upperLimit,
                                                   std::string_view locale) {
  const std::optional<SvgElement> chart =
      chartOf(kScreenForm, analysis, lowerLimit, upperLimit, locale);
  if (!chart) return std::nullopt;
  return writeMarkup(*chart);
}

}  // namespace quorvel
