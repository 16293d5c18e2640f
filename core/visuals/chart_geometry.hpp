#pragma once

// The distribution chart's geometry: the normal curve of the closing dimension on the chart's
// canvas, its shaded parts, the limits, the mean and the capability markers. Drawing units of a
// 320 × 168 view box, x to the right, y downward.

#include <optional>
#include <string>
#include <vector>

#include "engine/analysis.hpp"
#include "engine/number_or_na.hpp"
#include "visuals/svg_element.hpp"

namespace quorvel {

inline constexpr double kChartWidth = 320;
inline constexpr double kChartHeight = 168;

inline constexpr Insets chartMargins{16, 14, 44, 14};
inline constexpr double markerTopY = 14;  // the top margin less 2
struct LabelOffsets {
  double mean = 10;
  double cpk = 22;
};
inline constexpr LabelOffsets labelOffsets{};
inline constexpr double minTargetLineGapPx = 2;

/// The figures of the analysis the chart reads.
struct ChartAnalysis {
  std::optional<double> mean;
  double sigmaTotal = 0;
  NumberOrNA cpk = NumberOrNA::na();
  std::optional<double> targetCpk;
};
ChartAnalysis chartAnalysis(const AnalysisResult& analysis);

/// Value to x, and value to the curve's y.
struct ChartMapping {
  double xMin;
  double span;
  double mean;
  double sigma;

  double x(double value) const;
  double curveY(double value) const;  // y of exp(−(v − μ)² / 2σ²): 1 at the mean, no normalising
};

struct ChartPoint {
  double value;
  double x;
  double y;
};

struct CapabilityMarkers {
  double minus3SigmaX;
  double plus3SigmaX;
  double cpk;
  std::string limitingSide;  // "lower" or "upper"
  std::optional<double> targetLowerX;
  std::optional<double> targetUpperX;
  std::optional<double> targetCpk;
  std::optional<double> lowerX;
  std::optional<double> upperX;
};

struct DistributionGeometry {
  std::optional<double> lower;
  std::optional<double> upper;
  double baseY;
  std::string area;
  std::optional<std::string> leftArea;
  std::optional<std::string> centerArea;
  std::optional<std::string> rightArea;
  std::optional<double> lowerX;
  std::optional<double> upperX;
  double meanX;
  double mean;
  std::optional<CapabilityMarkers> capabilityMarkers;
};

/// Nothing when the mean is missing or σ is not a finite number greater than 0.
std::optional<DistributionGeometry> buildDistributionGeometry(const ChartAnalysis& analysis,
                                                              const NumberOrNA& lowerLimit,
                                                              const NumberOrNA& upperLimit);

/// Nothing when the Cpk is "NA" or both limits are absent.
std::optional<CapabilityMarkers> computeCapabilityMarkers(
    double mean, double sigma, std::optional<double> lower, std::optional<double> upper,
    const NumberOrNA& cpk, std::optional<double> targetCpk, const ChartMapping& mapping,
    std::optional<double> lowerX, std::optional<double> upperX);

/// The points with the given values added where they lie strictly inside the sampled range and
/// no point stands within 1e-12 of them, sorted by value.
std::vector<ChartPoint> insertBreakpoints(std::vector<ChartPoint> points,
                                          const std::vector<double>& values,
                                          const ChartMapping& mapping);

/// The part of the curve between two values closed along the base line; nothing when no point
/// lies there or none stands 1 unit or more above the base line.
std::optional<std::string> areaPath(const std::vector<ChartPoint>& points, double baseY,
                                    double from, double to, double firstX, double lastX);

}  // namespace quorvel
