#include "engine/capability.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool usableSigma(double sigma) {
  return std::isfinite(sigma) && sigma > 0;
}

}  // namespace

double effectiveTargetCpk(const Specification& spec) {
  const std::optional<double>& target = spec.targetCpk;
  if (target && std::isfinite(*target) && *target > 0) return *target;
  return defaultTargetCpk;
}

NumberOrNA computeCp(NumberOrNA lsl, NumberOrNA usl, double sigma) {
  if (lsl.isNA() || usl.isNA() || !usableSigma(sigma)) return NumberOrNA::na();
  return (usl.value() - lsl.value()) / (6 * sigma);
}

NumberOrNA computeCpk(NumberOrNA lsl, NumberOrNA usl, double mean, double sigma) {
  if (!usableSigma(sigma) || (lsl.isNA() && usl.isNA())) return NumberOrNA::na();
  const double upperSide = usl.isNA() ? kInfinity : (usl.value() - mean) / (3 * sigma);
  const double lowerSide = lsl.isNA() ? kInfinity : (mean - lsl.value()) / (3 * sigma);
  return std::min(upperSide, lowerSide);
}

Verdict capabilityVerdict(NumberOrNA cpk, double target) {
  if (cpk.isNA()) return kVerdictNA;
  return cpk.value() >= target ? kVerdictOk : kVerdictNotOk;
}

Verdict limitsVerdict(const Specification& spec, double mean, double sigma, double worstCase) {
  const NumberOrNA& lsl = spec.lowerLimit;
  const NumberOrNA& usl = spec.upperLimit;
  if (lsl.isNA() && usl.isNA()) return kVerdictNA;

  const bool worstCaseHolds = (lsl.isNA() || lsl.value() - worstCase <= mean) &&
                              (usl.isNA() || mean <= usl.value() + worstCase);

  // The 3σ band around μ must lie inside the limits. An infinite σ spreads past any finite limit,
  // so it fails wherever a side is bounded; a σ that is not a number fails outright.
  bool statisticalHolds = false;
  if (!std::isnan(sigma)) {
    const double spread = 3 * sigma;
    statisticalHolds = (lsl.isNA() || mean - spread >= lsl.value()) &&
                       (usl.isNA() || mean + spread <= usl.value());
  }
  return worstCaseHolds && statisticalHolds ? kVerdictOk : kVerdictNotOk;
}

NumberOrNA compressionPct(std::optional<double> thickness, std::optional<double> gap,
                          std::optional<double> base) {
  if (!thickness || *thickness == 0 || !gap || !base || *base == 0) return NumberOrNA::na();
  return 100 - *gap / *base * 100;
}

NumberOrNA gasketWorstCompressionPct(const Specification& spec, double mean) {
  const std::optional<double>& t = spec.gasketNominalGap;
  if (!t || *t == 0) return NumberOrNA::na();
  return compressionPct(t, mean, *t + spec.stackUpVariation.value_or(0));
}

NumberOrNA gasketStatCompressionPct(const Specification& spec, double mean) {
  return compressionPct(spec.gasketNominalGap, mean, spec.gasketNominalGap);
}

GasketCompressionBand gasketCompressionBand(const Specification& spec, double mean, double lowerGap,
                                            double upperGap) {
  if (spec.objectiveType != "gasket-compression") {
    return {NumberOrNA::na(), NumberOrNA::na(), NumberOrNA::na()};
  }
  const std::optional<double>& t = spec.gasketNominalGap;
  // The largest gap compresses the gasket least.
  return {compressionPct(t, upperGap, t), compressionPct(t, mean, t),
          compressionPct(t, lowerGap, t)};
}

SpecLimits gasketSpecLimits(std::optional<double> thickness, std::optional<double> minPct,
                            std::optional<double> maxPct, std::optional<double> gasketTolerance) {
  if (!thickness) return {NumberOrNA::na(), NumberOrNA::na()};
  const double t = gasketTolerance.value_or(0);
  const NumberOrNA upper =
      minPct ? NumberOrNA((*thickness + t) * (1 - *minPct / 100)) : NumberOrNA::na();
  const NumberOrNA lower =
      maxPct ? NumberOrNA((*thickness - t) * (1 - *maxPct / 100)) : NumberOrNA::na();
  return {lower, upper};
}

}  // namespace quorvel
