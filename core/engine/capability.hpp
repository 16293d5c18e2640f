#pragma once

// The capability of a chain against its specification: Cp, Cpk and the target they are judged by.

#include "engine/number_or_na.hpp"
#include "engine/records.hpp"

namespace quorvel {

inline constexpr double defaultTargetCpk = 1.5;

double effectiveTargetCpk(const Specification& spec);
NumberOrNA computeCp(NumberOrNA lsl, NumberOrNA usl, double sigma);
NumberOrNA computeCpk(NumberOrNA lsl, NumberOrNA usl, double mean, double sigma);

}  // namespace quorvel
