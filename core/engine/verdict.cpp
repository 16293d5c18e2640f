#include "engine/verdict.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace quorvel {
namespace {

// low ≤ high, or low above high by no more than the rounding of arithmetic on `terms`, the
// numbers the two sides were computed from. Past a non-finite term the comparison is exact.
bool atMost(double low, double high, std::initializer_list<double> terms) {
  if (low <= high) return true;
  double scale = 0;
  for (const double term : terms) {
    if (!std::isfinite(term)) return false;
    scale = std::max(scale, std::abs(term));
  }
  return low - high <= kVerdictRoundingTolerance * scale;
}

}  // namespace

Verdict capabilityVerdict(NumberOrNA cpk, double target) {
  if (cpk.isNA()) return kVerdictNA;
  // A Cpk that is not a number meets no target.
  return atMost(target, cpk.value(), {target, cpk.value()}) ? kVerdictOk : kVerdictNotOk;
}

Verdict limitsVerdict(const Specification& spec, double mean, double sigma, double worstCase) {
  const NumberOrNA& lsl = spec.lowerLimit;
  const NumberOrNA& usl = spec.upperLimit;
  if (lsl.isNA() && usl.isNA()) return kVerdictNA;

  // μ within the limits widened by the worst case.
  const bool worstCaseHolds =
      (lsl.isNA() || atMost(lsl.value() - worstCase, mean, {lsl.value(), worstCase, mean})) &&
      (usl.isNA() || atMost(mean, usl.value() + worstCase, {mean, usl.value(), worstCase}));

  // The 3σ band around μ must lie inside the limits. An infinite σ spreads past any finite limit,
  // so it fails wherever a side is bounded; a σ that is not a number fails outright.
  bool statisticalHolds = false;
  if (!std::isnan(sigma)) {
    const double spread = 3 * sigma;
    statisticalHolds =
        (lsl.isNA() || atMost(lsl.value(), mean - spread, {lsl.value(), mean, spread})) &&
        (usl.isNA() || atMost(mean + spread, usl.value(), {mean, spread, usl.value()}));
  }
  return worstCaseHolds && statisticalHolds ? kVerdictOk : kVerdictNotOk;
}

}  // namespace quorvel
