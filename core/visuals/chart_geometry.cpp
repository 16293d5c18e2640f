/*
 * Turns an analysis's mean, total sigma, Cpk and target Cpk, plus the spec limits, into drawing
 * coordinates for the distribution chart. buildDistributionGeometry picks an x range from ±4σ and
 * the limits and builds a ChartMapping for it. It samples 81 points on the curve and adds exact
 * points at the limits and the target bounds. It then cuts the points into closed SVG paths: the
 * whole curve and the parts left of, between and right of the bounds. Numbers in the paths are
 * written by appendJsNumberText.
 */
#include "visuals/chart_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "i18n/js_number.hpp"
#include "visuals/js_exp.hpp"

namespace quorvel {
namespace {

// The plot area inside the margins. x() spreads the range across kPlotWidth, and the curve's peak
// rises kPlotHeight above kBaseY.
constexpr double kPlotWidth = kChartWidth - chartMargins.left - chartMargins.right;
constexpr double kPlotHeight = kChartHeight - chartMargins.top - chartMargins.bottom;
constexpr double kBaseY = kChartHeight - chartMargins.bottom;
constexpr int kSampleSteps = 80;
// Floors the mapping's span so x() never divides by zero when the range's width rounds to 0.
constexpr double kMinimumSpan = 0.000000001;
// Values closer than this count as one point when inserting breakpoints, and as inside the bounds
// in areaPath.
constexpr double kSameValue = 0.000000000001;

std::optional<double> limitValue(const NumberOrNA& limit) {
  return limit.asOptional();
}

// The target Cpk when it can place the shading bounds: a finite number greater than 0.
std::optional<double> usableTarget(std::optional<double> targetCpk) {
  // Rejects a missing, NaN, infinite, zero or negative target; a zero target would divide by zero
  // in targetPositions.
  if (targetCpk && std::isfinite(*targetCpk) && *targetCpk > 0) return targetCpk;
  return std::nullopt;
}

// Where the target Cpk puts the edges of the allowed spread, on the side of each limit present.
struct TargetPositions {
  std::optional<double> lower;
  std::optional<double> upper;
};
// Shrinks each side's distance from the mean by the target. For example, mean 10, lower 4 and
// target 1.33 give 10 − 6/1.33 ≈ 5.49. A target above 1 pulls the bound toward the mean, and one
// below 1 pushes it past the limit.
TargetPositions targetPositions(double mean, std::optional<double> lower,
                                std::optional<double> upper, double target) {
  TargetPositions positions;
  if (lower) positions.lower = mean - (mean - *lower) / target;
  if (upper) positions.upper = mean + (*upper - mean) / target;
  return positions;
}

void appendPoint(std::string& path, double x, double y) {
  path += " L ";
  appendJsNumberText(path, x);
  path += ' ';
  appendJsNumberText(path, y);
}

// Starts at (firstX, baseY), runs through every point, drops to (lastX, baseY) and closes. A fill
// therefore covers the area under the curve down to the base line. The reserve is a size estimate
// that avoids regrowing the string.
std::string closedPath(double firstX, double baseY, const std::vector<ChartPoint>& points,
                       double lastX) {
  std::string path = "M ";
  path.reserve(48 * points.size() + 48);
  appendJsNumberText(path, firstX);
  path += ' ';
  appendJsNumberText(path, baseY);
  for (const ChartPoint& point : points) appendPoint(path, point.x, point.y);
  appendPoint(path, lastX, baseY);
  path += " Z";
  return path;
}

}  // namespace

ChartAnalysis chartAnalysis(const AnalysisResult& analysis) {
  // The brace order must match ChartAnalysis's fields: mean, sigmaTotal, cpk, targetCpk.
  return {analysis.mean, analysis.sigmaTotal, analysis.cpk, analysis.targetCpk};
}

double ChartMapping::x(double value) const {
  // xMin maps to the left margin and xMin + span to the left margin plus kPlotWidth, linearly in
  // between.
  return chartMargins.left + (value - xMin) / span * kPlotWidth;
}

double ChartMapping::curveY(double value) const {
  const double d = value - mean;
  // At the mean exp(0) = 1 puts y at the top of the plot; at one σ away, exp(−0.5) ≈ 0.607 of the
  // height.
  return kBaseY - jsExp(-(d * d) / (2 * sigma * sigma)) * kPlotHeight;
}

std::optional<CapabilityMarkers> computeCapabilityMarkers(
    double mean, double sigma, std::optional<double> lower, std::optional<double> upper,
    const NumberOrNA& cpk, std::optional<double> targetCpk, const ChartMapping& mapping,
    std::optional<double> lowerX, std::optional<double> upperX) {
  // With no Cpk, or no limit on either side, there is nothing to mark.
  if (cpk.isNA() || (!lower && !upper)) return std::nullopt;
  const double infinity = std::numeric_limits<double>::infinity();
  // A missing limit gets an infinite margin, so its index never wins the comparison below. With
  // both limits present, a tie names the lower side.
  const double upperMargin = upper ? *upper - mean : infinity;
  const double lowerMargin = lower ? mean - *lower : infinity;
  const double upperIndex = upperMargin / (3 * sigma);
  const double lowerIndex = lowerMargin / (3 * sigma);
  const std::optional<double> target = usableTarget(targetCpk);

  CapabilityMarkers markers;
  // mean ± 3σ lies inside the ±4σ range, so these lines always fall within the plot.
  markers.minus3SigmaX = mapping.x(mean - 3 * sigma);
  markers.plus3SigmaX = mapping.x(mean + 3 * sigma);
  markers.cpk = cpk.value();
  markers.limitingSide = lowerIndex <= upperIndex ? "lower" : "upper";
  if (target) {
    const TargetPositions positions = targetPositions(mean, lower, upper, *target);
    if (positions.lower) markers.targetLowerX = mapping.x(*positions.lower);
    if (positions.upper) markers.targetUpperX = mapping.x(*positions.upper);
  }
  // An unusable target is still passed on as given, possibly empty, so the label can show it, but
  // it places no target lines.
  markers.targetCpk = target ? target : targetCpk;
  markers.lowerX = lowerX;
  markers.upperX = upperX;
  return markers;
}

std::vector<ChartPoint> insertBreakpoints(std::vector<ChartPoint> points,
                                          const std::vector<double>& values,
                                          const ChartMapping& mapping) {
  // An empty input comes back unchanged. The range comes from the first and last points, so the
  // points must already be sorted by value.
  if (points.empty()) return points;
  const double first = points.front().value;
  const double last = points.back().value;
  for (const double value : values) {
    // Only values strictly inside the range are added; NaN fails this test and is dropped.
    if (!(value > first && value < last)) continue;
    const bool taken = std::any_of(points.begin(), points.end(), [&](const ChartPoint& point) {
      return std::fabs(point.value - value) < kSameValue;
    });
    // The added point is computed on the curve itself, so a shaded area starts and ends exactly
    // there. The stable sort keeps equal values in their prior order.
    if (!taken) points.push_back({value, mapping.x(value), mapping.curveY(value)});
  }
  std::stable_sort(points.begin(), points.end(),
                   [](const ChartPoint& a, const ChartPoint& b) { return a.value < b.value; });
  return points;
}

std::optional<std::string> areaPath(const std::vector<ChartPoint>& points, double baseY,
                                    double from, double to, double firstX, double lastX) {
  std::vector<ChartPoint> taken;
  bool raised = false;
  for (const ChartPoint& point : points) {
    // Keeps the points within [from, to], widened by kSameValue so an inserted breakpoint at a
    // bound is included.
    if (point.value < from - kSameValue || point.value > to + kSameValue) continue;
    taken.push_back(point);
    // Unless some point stands at least 1 unit above the base line, the area is dropped. This also
    // covers an empty selection, and it means a thin tail of the curve draws nothing.
    raised = raised || baseY - point.y >= 1;
  }
  if (!raised) return std::nullopt;
  return closedPath(firstX, baseY, taken, lastX);
}

std::optional<DistributionGeometry> buildDistributionGeometry(const ChartAnalysis& analysis,
                                                              const NumberOrNA& lowerLimit,
                                                              const NumberOrNA& upperLimit) {
  const double sigma = analysis.sigmaTotal;
  // A mean that is not finite would put every position at NaN: no chart either.
  if (!analysis.mean || !std::isfinite(*analysis.mean)) return std::nullopt;
  if (!std::isfinite(sigma) || sigma <= 0) return std::nullopt;
  const double mean = *analysis.mean;
  const std::optional<double> lsl = limitValue(lowerLimit);
  const std::optional<double> usl = limitValue(upperLimit);

  // The range spans ±4σ plus half a σ beyond each limit, and a full σ beyond it when ±3σ crosses
  // that limit. For example, mean 10, σ 1 and LSL 8 add 7.5 and, since 7 < 8, also 7, so xMin = 6.
  // With LSL 5 only 4.5 is added, so xMin = 4.5.
  std::vector<double> range = {mean - 4 * sigma, mean + 4 * sigma};
  if (lsl) {
    range.push_back(*lsl - 0.5 * sigma);
    if (mean - 3 * sigma < *lsl) range.push_back(*lsl - sigma);
  }
  if (usl) {
    range.push_back(*usl + 0.5 * sigma);
    if (mean + 3 * sigma > *usl) range.push_back(*usl + sigma);
  }
  const double xMin = *std::min_element(range.begin(), range.end());
  const double xMax = *std::max_element(range.begin(), range.end());
  const ChartMapping mapping{xMin, std::max(xMax - xMin, kMinimumSpan), mean, sigma};

  std::vector<ChartPoint> samples;
  samples.reserve(kSampleSteps + 5);
  for (int i = 0; i <= kSampleSteps; ++i) {
    // i runs 0..80, giving 81 samples from xMin to xMin + span inclusive.
    const double value = xMin + mapping.span * i / kSampleSteps;
    samples.push_back({value, mapping.x(value), mapping.curveY(value)});
  }

  DistributionGeometry geometry;
  geometry.lower = lsl;
  geometry.upper = usl;
  geometry.baseY = kBaseY;
  if (lsl) geometry.lowerX = mapping.x(*lsl);
  if (usl) geometry.upperX = mapping.x(*usl);
  geometry.capabilityMarkers =
      computeCapabilityMarkers(mean, sigma, lsl, usl, analysis.cpk, analysis.targetCpk, mapping,
                               geometry.lowerX, geometry.upperX);

  // The shading follows the positions the target Cpk allows, else the limits themselves.
  const std::optional<double> target = usableTarget(analysis.targetCpk);
  std::optional<double> leftBound = lsl;
  std::optional<double> rightBound = usl;
  // Target bounds replace the limits only when a Cpk exists; otherwise the shading splits at the
  // limits themselves.
  if (!analysis.cpk.isNA() && target) {
    const TargetPositions positions = targetPositions(mean, lsl, usl, *target);
    leftBound = positions.lower;
    rightBound = positions.upper;
  }
  std::vector<double> breakpoints;
  // Limits and bounds that coincide are merged by insertBreakpoints' kSameValue check.
  for (const std::optional<double>& value : {lsl, usl, leftBound, rightBound}) {
    if (value) breakpoints.push_back(*value);
  }
  const std::vector<ChartPoint> points = insertBreakpoints(samples, breakpoints, mapping);

  // The whole curve's outline, stroked unfilled by the chart.
  geometry.area = closedPath(mapping.x(xMin), kBaseY, points, mapping.x(xMax));
  if (leftBound) {
    geometry.leftArea =
        areaPath(points, kBaseY, xMin, *leftBound, mapping.x(xMin), mapping.x(*leftBound));
  }
  // A missing bound lets the centre run to that end of the range; with no limits the centre covers
  // the whole curve.
  const double centerFrom = leftBound.value_or(xMin);
  const double centerTo = rightBound.value_or(xMax);
  geometry.centerArea =
      areaPath(points, kBaseY, centerFrom, centerTo, mapping.x(centerFrom), mapping.x(centerTo));
  if (rightBound) {
    geometry.rightArea =
        areaPath(points, kBaseY, *rightBound, xMax, mapping.x(*rightBound), mapping.x(xMax));
  }
  geometry.meanX = mapping.x(mean);
  geometry.mean = mean;
  return geometry;
}

}  // namespace quorvel
