/*
 * Turns the closing gap into gasket compression percentages. compressionPct compares a gap with a
 * base size, and each caller chooses the base and gap.
 */
#include "engine/gasket.hpp"

namespace quorvel {

NumberOrNA compressionPct(std::optional<double> thickness, std::optional<double> gap,
                          std::optional<double> base) {
  // Any missing input, or a zero thickness or base, gives NA, which also keeps the division away
  // from zero.
  if (!thickness || *thickness == 0 || !gap || !base || *base == 0) return NumberOrNA::na();
  // A gap of 1.6 on a base of 2 gives 100 − 80 = 20%.
  return 100 - *gap / *base * 100;
}

NumberOrNA gasketWorstCompressionPct(const Specification& spec, double mean) {
  const std::optional<double>& t = spec.gasketNominalGap;
  if (!t || *t == 0) return NumberOrNA::na();
  // The base here is the thickness plus the stack-up variation, a missing variation reading 0.
  return compressionPct(t, mean, *t + spec.stackUpVariation.value_or(0));
}

NumberOrNA gasketStatCompressionPct(const Specification& spec, double mean) {
  return compressionPct(spec.gasketNominalGap, mean, spec.gasketNominalGap);
}

GasketCompressionBand gasketCompressionBand(const Specification& spec, double mean, double lowerGap,
                                            double upperGap) {
  // Only the gasket-compression objective gets a band.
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
  // The least compression of the thickest gasket sets the upper gap limit. Thickness 2, tolerance
  // 0.1 and a 10% minimum give 2.1 × 0.9 = 1.89.
  const NumberOrNA upper =
      minPct ? NumberOrNA((*thickness + t) * (1 - *minPct / 100)) : NumberOrNA::na();
  // The most compression of the thinnest gasket sets the lower gap limit.
  const NumberOrNA lower =
      maxPct ? NumberOrNA((*thickness - t) * (1 - *maxPct / 100)) : NumberOrNA::na();
  return {lower, upper};
}

}  // namespace quorvel
