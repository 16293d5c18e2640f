#pragma once

// The outcome of a chain: Cpk against the target, or, where Cpk is "NA", the limits alone.

#include <string>

#include "engine/number_or_na.hpp"
#include "engine/records.hpp"

namespace quorvel {

// "OK", "NOT OK" or "NA".
using Verdict = std::string;
inline const Verdict kVerdictOk = "OK";
inline const Verdict kVerdictNotOk = "NOT OK";
inline const Verdict kVerdictNA = "NA";

// Decimal inputs rarely have an exact double: a chain that sits exactly on its bound can land a
// few units in the last place beside it. Figures closer than this, relative to the size of the
// numbers compared, are judged equal; the figures themselves are left as they are.
inline constexpr double kVerdictRoundingTolerance = 1e-9;

Verdict capabilityVerdict(NumberOrNA cpk, double target);
// The outcome when the capability verdict is "NA".
Verdict limitsVerdict(const Specification& spec, double mean, double sigma, double worstCase);

}  // namespace quorvel
