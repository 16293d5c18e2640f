/*
 * Computes process capability from the chain's σ and mean against limits that may be NA, and picks
 * the Cpk target to judge it by.
 */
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
  // A target that is missing, non-finite or not positive falls back to 1.5.
  if (target && std::isfinite(*target) && *target > 0) return *target;
  return defaultTargetCpk;
}

NumberOrNA computeCp(NumberOrNA lsl, NumberOrNA usl, double sigma) {
  // LSL 1.7, USL 2.3 and σ 0.1 give 0.6 / 0.6 = 1.
  if (lsl.isNA() || usl.isNA() || !usableSigma(sigma)) return NumberOrNA::na();
  return (usl.value() - lsl.value()) / (6 * sigma);
}

NumberOrNA computeCpk(NumberOrNA lsl, NumberOrNA usl, double mean, double sigma) {
  if (!usableSigma(sigma) || (lsl.isNA() && usl.isNA())) return NumberOrNA::na();
  // A missing limit counts as infinitely far away, so Cpk is set by the other side alone. USL 2.3,
  // mean 2 and σ 0.1 give 1.
  const double upperSide = usl.isNA() ? kInfinity : (usl.value() - mean) / (3 * sigma);
  const double lowerSide = lsl.isNA() ? kInfinity : (mean - lsl.value()) / (3 * sigma);
  return std::min(upperSide, lowerSide);
}

}  // namespace quorvel
