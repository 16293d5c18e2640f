/*
 * Declares the gasket compression functions and the two small result structs they fill, each value
 * NA when its inputs don't allow it.
 */
#pragma once

// The gasket compression figures of a chain and the limits derived from gasket data.
// Percentages run from 0 to 100.

#include <optional>

#include "engine/number_or_na.hpp"
#include "engine/records.hpp"

namespace quorvel {

// Gap limits derived from gasket data; either side may be NA.
struct SpecLimits {
  NumberOrNA lower;
  NumberOrNA upper;
};

// Min comes from the largest gap, max from the smallest, mid from the mean.
struct GasketCompressionBand {
  NumberOrNA gasketCompressionMinPct;
  NumberOrNA gasketCompressionMidPct;
  NumberOrNA gasketCompressionMaxPct;
};

NumberOrNA compressionPct(std::optional<double> thickness, std::optional<double> gap,
                          std::optional<double> base);
NumberOrNA gasketWorstCompressionPct(const Specification& spec, double mean);
NumberOrNA gasketStatCompressionPct(const Specification& spec, double mean);
GasketCompressionBand gasketCompressionBand(const Specification& spec, double mean, double lowerGap,
                                            double upperGap);

// A missing gasket tolerance is read as 0.
SpecLimits gasketSpecLimits(std::optional<double> thickness, std::optional<double> minPct,
                            std::optional<double> maxPct,
                            std::optional<double> gasketTolerance = std::nullopt);

}  // namespace quorvel
