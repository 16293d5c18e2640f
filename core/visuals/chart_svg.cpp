/*
 * Draws the distribution chart as an SVG element tree in two forms. The report form is a
 * fixed-size SVG with its texts placed inside it. The screen form's shapes and labels are handed
 * to the page separately, in a DistributionChartView. Both forms take their geometry from
 * buildDistributionGeometry. chartElement then adds the base line, shaded areas, curve, limit
 * ticks, marker lines and mean line in that order, so later elements paint over earlier ones. The
 * capability markers can also be drawn alone, in the report form, through capabilityMarkerElements
 * and capabilityMarkersSvg.
 */
#include "visuals/chart_svg.hpp"

#include <cmath>

#include "i18n/js_number.hpp"
#include "i18n/translate.hpp"
#include "visuals/chart_labels.hpp"

namespace quorvel {
namespace {

// What differs between the chart in a report and the chart on screen; the geometry does not.
struct ChartForm {
  std::string_view baseLineStroke;
  std::string_view curveStroke;
  std::optional<double> curveOpacity;
  std::string_view meanStroke;
  bool standalone;  // fixed size, its own font and font sizes, its texts in it
};

// Fixed greys, an opaque curve and a standalone SVG.
constexpr ChartForm kReportForm{"#d4d4d4", "#525252", std::nullopt, chartColors.meanStroke, true};
// On screen the theme's colour tokens, the interface font, sizes from the style.
constexpr ChartForm kScreenForm{"var(--border)", "var(--foreground)", 0.7, "var(--chart-2)", false};

// Standalone texts carry their size and font as attributes; otherwise the size goes into a style
// as whole pixels.
SvgElement labelText(const ChartForm& form, const ChartLabel& label, double x, double y) {
  SvgElement element("text");
  element.set("x", x).set("y", y).set("text-anchor", "middle").set("fill", label.fill);
  if (form.standalone) {
    element.set("font-size", label.fontSize).set("font-family", "sans-serif");
  } else {
    element.set("style", "font-size:" + std::to_string(static_cast<int>(label.fontSize)) + "px");
  }
  return element.setText(label.text);
}

SvgElement filledPath(const std::string& data, std::string_view fill) {
  return SvgElement("path").set("d", data).set("fill", fill);
}

// A 5-unit tick rising from the base line at the limit's x.
SvgElement limitTick(double x, double baseY) {
  return svgLine(x, baseY - 5, x, baseY, chartColors.specLimitStroke,
                 chartColors.specLimitStrokeWidth);
}

bool targetLineShown(std::optional<double> targetX, std::optional<double> limitX) {
  // Hides a target line that lies within 2 units of its side's limit; for example, target x 100.5
  // against limit x 99 is 1.5 apart and is hidden.
  return targetX && (!limitX || std::fabs(*targetX - *limitX) > minTargetLineGapPx);
}

// The ±3σ lines and the target lines not too close to their limits.
SvgElements markerLines(const CapabilityMarkers& markers, double baseY) {
  SvgElements out;
  // Dashed ±3σ lines from the marker top down to the base line.
  for (const double x : {markers.minus3SigmaX, markers.plus3SigmaX}) {
    out.push_back(svgLine(x, markerTopY, x, baseY, chartColors.processSpreadStroke,
                          chartColors.processSpreadStrokeWidth,
                          chartColors.processSpreadStrokeDasharray));
  }
  // Pairs each side's target x with that side's limit x for the closeness test.
  const std::pair<std::optional<double>, std::optional<double>> targets[] = {
      {markers.targetLowerX, markers.lowerX}, {markers.targetUpperX, markers.upperX}};
  for (const auto& [targetX, limitX] : targets) {
    if (!targetLineShown(targetX, limitX)) continue;
    out.push_back(svgLine(*targetX, markerTopY, *targetX, baseY, chartColors.targetCpkStroke,
                          chartColors.targetCpkStrokeWidth, chartColors.targetCpkStrokeDasharray));
  }
  return out;
}

// The marker lines with their two labels where the chart's layout puts them.
SvgElements markerElements(const ChartForm& form, const CapabilityMarkers& markers, double baseY,
                           std::string_view locale) {
  SvgElements out = markerLines(markers, baseY);
  for (const ChartLabel& label : capabilityLabels(markers, baseY, locale)) {
    // Here the labels stand at their marks' own x and y, unplaced, unlike in chartElement.
    out.push_back(labelText(form, label, label.markX, label.ownY));
  }
  return out;
}

std::string viewBoxOf(double height) {
  return "0 0 " + jsNumberText(kChartWidth) + " " + jsNumberText(height);
}

// The chart's element tree. The reports' form writes its texts where they stand clear of each
// other; the page's form leaves them out, for the page sets them as text of its own.
SvgElement chartElement(const ChartForm& form, const DistributionGeometry& g,
                        std::string_view locale) {
  // Both forms build the labels, but only the report form places them.
  const std::vector<ChartLabel> labels = chartLabels(g, locale, form.meanStroke);
  const std::vector<PlacedChartLabel> placed =
      form.standalone ? placeReportChartLabels(labels) : std::vector<PlacedChartLabel>{};
  // The report chart grows taller when labels need extra lines; the viewBox and the height
  // attribute both use this value.
  const double height = form.standalone ? reportChartHeight(labels, placed) : kChartHeight;
  // Returns the first label of the kind; chartLabels gives each kind at most once.
  const auto textOf = [&](ChartLabel::Kind kind) -> std::optional<SvgElement> {
    for (std::size_t i = 0; i < placed.size(); ++i) {
      if (labels[i].kind != kind) continue;
      return labelText(form, labels[i], placed[i].x, reportLabelY(labels[i], placed[i].line));
    }
    return std::nullopt;
  };

  SvgElement svg("svg");
  svg.set("xmlns", "http://www.w3.org/2000/svg").set("viewBox", viewBoxOf(height));
  if (form.standalone) svg.set("width", kChartWidth).set("height", height);
  svg.set("role", "img").set("aria-label", translate(chartWordsLocale(locale), "chart.ariaLabel"));
  svg.add(svgLine(chartMargins.left, g.baseY, kChartWidth - chartMargins.right, g.baseY,
                  form.baseLineStroke));
  // The fills come before the curve, so the curve's stroke is drawn over them.
  if (g.leftArea) svg.add(filledPath(*g.leftArea, chartColors.outOfSpec));
  if (g.rightArea) svg.add(filledPath(*g.rightArea, chartColors.outOfSpec));
  if (g.centerArea) svg.add(filledPath(*g.centerArea, chartColors.inSpec));
  SvgElement curve = filledPath(g.area, "none");
  curve.set("stroke", form.curveStroke).set("stroke-width", 1.2);
  if (form.curveOpacity) curve.set("stroke-opacity", *form.curveOpacity);
  svg.add(std::move(curve));
  const std::pair<std::optional<double>, ChartLabel::Kind> limits[] = {
      {g.lowerX, ChartLabel::Kind::LowerLimit}, {g.upperX, ChartLabel::Kind::UpperLimit}};
  // Each limit gets its own group holding its tick and, in the report form, its label;
  // distributionChartView depends on this grouping.
  for (const auto& [x, kind] : limits) {
    if (!x) continue;
    SvgElement group("g");
    group.add(limitTick(*x, g.baseY));
    if (std::optional<SvgElement> text = textOf(kind)) group.add(std::move(*text));
    svg.add(std::move(group));
  }
  if (g.capabilityMarkers) {
    // Only the lines are taken here; the target and Cpk texts come from the placed labels, not
    // from capabilityLabels' unplaced positions.
    svg.addAll(markerLines(*g.capabilityMarkers, g.baseY));
    for (const ChartLabel::Kind kind : {ChartLabel::Kind::Target, ChartLabel::Kind::Cpk}) {
      if (std::optional<SvgElement> text = textOf(kind)) svg.add(std::move(*text));
    }
  }
  // The mean line comes last among the shapes, so it sits above the curve and the markers.
  svg.add(svgLine(g.meanX, markerTopY, g.meanX, g.baseY, form.meanStroke));
  if (std::optional<SvgElement> text = textOf(ChartLabel::Kind::Mean)) svg.add(std::move(*text));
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

std::optional<SvgElement> distributionChartElement(const ChartAnalysis& analysis,
                                                   const NumberOrNA& lowerLimit,
                                                   const NumberOrNA& upperLimit,
                                                   std::string_view locale) {
  return chartOf(kReportForm, analysis, lowerLimit, upperLimit, locale);
}

std::optional<std::string> renderDistributionChartSvg(const ChartAnalysis& analysis,
                                                      const NumberOrNA& lowerLimit,
                                                      const NumberOrNA& upperLimit,
                                                      std::string_view locale) {
  const std::optional<SvgElement> chart =
      distributionChartElement(analysis, lowerLimit, upperLimit, locale);
  if (!chart) return std::nullopt;
  return writeSvgText(*chart);
}

std::optional<DistributionChartView> distributionChartView(const ChartAnalysis& analysis,
                                                           const NumberOrNA& lowerLimit,
                                                           const NumberOrNA& upperLimit,
                                                           std::string_view locale,
                                                           double widthPx) {
  const std::optional<DistributionGeometry> geometry =
      buildDistributionGeometry(analysis, lowerLimit, upperLimit);
  if (!geometry) return std::nullopt;
  const SvgElement svg = chartElement(kScreenForm, *geometry, locale);
  // chartElement always sets viewBox and aria-label, so both dereferences hold. The screen form
  // never grows, so the size is always 320 × 168.
  DistributionChartView view{*svg.attribute("viewBox"),
                             kChartWidth,
                             kChartHeight,
                             geometry->baseY,
                             kScreenLabelSize,
                             *svg.attribute("aria-label"),
                             {},
                             {}};
  // The limits' groups hold their ticks alone on the page.
  for (const SvgElement& child : svg.children()) {
    // Top-level shapes are kept, except that a group is dropped in favour of its children,
    // flattening each limit's tick into the list.
    if (child.tag() != "g") view.shapes.push_back({child.tag(), child.attributes()});
    for (const SvgElement& piece : child.children()) {
      view.shapes.push_back({piece.tag(), piece.attributes()});
    }
  }

  const std::vector<ChartLabel> labels = chartLabels(*geometry, locale, kScreenForm.meanStroke);
  std::vector<double> widths;
  for (const ChartLabel& label : labels) widths.push_back(screenLabelWidth(label));
  const std::vector<PlacedChartLabel> placed =
      placeChartLabels(labels, widths, std::max(widthPx, 0.0) / kChartWidth, std::max(widthPx, 0.0),
                       kScreenLabelGap);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    view.labels.push_back(
        {labels[i].text, std::string(labels[i].fill), placed[i].x - widths[i] / 2, placed[i].line});
  }
  return view;
}

}  // namespace quorvel
