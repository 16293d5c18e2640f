#pragma once

// Judging a chain against its specification: Cp, Cpk, the target, the outcome, the gasket
// compression figures and the limits derived from gasket data. Percentages run from 0 to 100.

#include <optional>
#include <string>

#include "engine/number_or_na.hpp"
#include "engine/records.hpp"

namespace quorvel {

inline constexpr double defaultTargetCpk = 1.5;

// "OK", "NOT OK" or "NA".
using Verdict = std::string;
inline const Verdict kVerdictOk = "OK";
inline const Verdict kVerdictNotOk = "NOT OK";
inline const Verdict kVerdictNA = "NA";

struct SpecLimits {
  NumberOrNA lower;
  NumberOrNA upper;
};

struct GasketCompressionBand {
  NumberOrNA gasketCompressionMinPct;
  NumberOrNA gasketCompressionMidPct;
  NumberOrNA gasketCompressionMaxPct;
};

double effectiveTargetCpk(const Specification& spec);
NumberOrNA computeCp(NumberOrNA lsl, NumberOrNA usl, double sigma);
NumberOrNA computeCpk(NumberOrNA lsl, NumberOrNA usl, double mean, double sigma);
Verdict capabilityVerdict(NumberOrNA cpk, double target);
// The outcome when the capability verdict is "NA".
Verdict limitsVerdict(const Specification& spec, double mean, double sigma, double worstCase);

NumberOrNA compressionPct(std::optional<double> thickness, std::optional<double> gap,
                          std::optional<double> base);
NumberOrNA gasketWorstCompressionPct(const Specification& spec, double mean);
NumberOrNA gasketStatCompressionPct(const Specification& spec, double mean);
GasketCompressionBand gasketCompressionBand(const Specification& spec, double mean, double lowerGap,
                                            double upperGap);

SpecLimits gasketSpecLimits(std::optional<double> thickness, std::optional<double> minPct,
                            std::optional<double> maxPct,
                            std::optional<double> gasketTolerance = std::nullopt);

}  // namespace quorvel
