#pragma once

// Per-row and per-chain stack-up sums: worst case, variance, RSS σ, row shares, nominal gap.
// Sums run over the rows in list order from 0, so results agree to the last bit.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/records.hpp"

namespace quorvel {

struct RowMetrics {
  double variance = 0;       // mm²
  double stdDeviation = 0;   // mm
  double effectOnTotal = 0;  // share of the chain's total variance, 0 to 1

  bool operator==(const RowMetrics&) const = default;
};

// Row id → metrics, in the order the ids first appear; a repeated id keeps the later row's value.
using RowMetricsMap = std::vector<std::pair<std::string, RowMetrics>>;

// σ of one toleranced size: 0 for a tolerance of 0, else t / (3 × Cp), a missing Cp reading 1.
double toleranceSigma(double tolerance, std::optional<double> cp);
double toleranceVariance(double tolerance, std::optional<double> cp);

bool isPairRow(const ChainRow& row);
bool isCompletePair(const ChainRow& row);

double rowWorstCase(const ChainRow& row);
double rowVariance(const ChainRow& row);
RowMetrics rowMetricsOf(const ChainRow& row, double totalVariance);
int rowSign(const ChainRow& row);

double chainWorstCase(const std::vector<ChainRow>& rows);
double chainRssSigma(const std::vector<ChainRow>& rows);
RowMetricsMap chainRowMetrics(const std::vector<ChainRow>& rows);
double chainNominalGap(const std::vector<ChainRow>& rows);

// The chain's sums from one pass over the rows, with the same arithmetic and order as the
// functions above: long chains are read from memory once instead of four times.
struct ChainSums {
  double worstCase = 0;
  double rssSigma = 0;
  double nominalGap = 0;
  std::vector<double> variances;  // per row, in row order
};
ChainSums sumChain(const std::vector<ChainRow>& rows);

// Each row's metrics in row order, from the rows' variances.
std::vector<RowMetrics> rowMetricsInRowOrder(const std::vector<double>& variances);
// Metrics in row order keyed by the rows' ids (see RowMetricsMap).
RowMetricsMap keyRowMetricsById(const std::vector<ChainRow>& rows,
                                const std::vector<RowMetrics>& metrics);

}  // namespace quorvel
