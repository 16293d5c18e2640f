#include "engine/chain_stats.hpp"

#include <cmath>
#include <limits>
#include <string_view>
#include <unordered_map>

#include "engine/shaft_hole.hpp"

namespace quorvel {

double toleranceSigma(double tolerance, std::optional<double> cp) {
  if (tolerance == 0) return 0;
  return tolerance / (3 * cp.value_or(1));
}

double toleranceVariance(double tolerance, std::optional<double> cp) {
  const double sigma = toleranceSigma(tolerance, cp);
  return sigma * sigma;
}

bool isPairRow(const ChainRow& row) {
  return row.itemType == "shaft-hole";
}

bool isCompletePair(const ChainRow& row) {
  return isPairRow(row) && row.holeNominal.has_value() && row.shaftNominal.has_value();
}

namespace {

double halfAbs(const std::optional<double>& tolerance) {
  return kPairSensitivity * std::fabs(tolerance.value_or(0));
}

// A complete pair adds its hole and shaft halves as two terms of the running sum, which is what
// makes the listed worst-case figures come out to the last bit.
void addWorstCase(double& sum, const ChainRow& row) {
  if (isPairRow(row)) {
    if (!isCompletePair(row)) return;
    sum += halfAbs(row.holeTolerance);
    sum += halfAbs(row.shaftTolerance);
    return;
  }
  sum += rowWorstCase(row);
}

}  // namespace

double rowWorstCase(const ChainRow& row) {
  if (isPairRow(row)) {
    if (!isCompletePair(row)) return 0;
    return kPairSensitivity *
           (std::fabs(row.holeTolerance.value_or(0)) + std::fabs(row.shaftTolerance.value_or(0)));
  }
  if (!row.nominalDim) return 0;
  return std::fabs(row.dimTolerance.value_or(0));
}

double rowVariance(const ChainRow& row) {
  if (isPairRow(row)) {
    if (!isCompletePair(row)) return 0;
    const double hole = toleranceSigma(halfAbs(row.holeTolerance), row.holeCp);
    const double shaft = toleranceSigma(halfAbs(row.shaftTolerance), row.shaftCp);
    return hole * hole + shaft * shaft + floatVariance(row);
  }
  return toleranceVariance(rowWorstCase(row), row.cp);
}

RowMetrics rowMetricsOf(const ChainRow& row, double totalVariance) {
  const double variance = rowVariance(row);
  const double share = variance != 0 && totalVariance != 0 ? variance / totalVariance : 0;
  return {variance, std::sqrt(variance), share};
}

int rowSign(const ChainRow& row) {
  if (isPairRow(row)) return 1;
  return row.direction.value_or(1) >= 0 ? 1 : -1;
}

double chainWorstCase(const std::vector<ChainRow>& rows) {
  double sum = 0;
  for (const ChainRow& row : rows) addWorstCase(sum, row);
  return sum;
}

double chainRssSigma(const std::vector<ChainRow>& rows) {
  double sum = 0;
  for (const ChainRow& row : rows) sum += rowVariance(row);
  return std::sqrt(sum);
}

RowMetricsMap chainRowMetrics(const std::vector<ChainRow>& rows) {
  std::vector<double> variances;
  variances.reserve(rows.size());
  double total = 0;
  for (const ChainRow& row : rows) {
    variances.push_back(rowVariance(row));
    total += std::fabs(variances.back());
  }

  RowMetricsMap metrics;
  metrics.reserve(rows.size());
  std::unordered_map<std::string_view, std::size_t> slotOfId;
  slotOfId.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double variance = variances[i];
    const double share = variance != 0 && total != 0 ? variance / total : 0;
    const RowMetrics entry{variance, std::sqrt(variance), share};
    auto [slot, inserted] = slotOfId.try_emplace(rows[i].id, metrics.size());
    if (inserted) {
      metrics.emplace_back(rows[i].id, entry);
    } else {
      metrics[slot->second].second = entry;
    }
  }
  return metrics;
}

double chainNominalGap(const std::vector<ChainRow>& rows) {
  double mean = 0;
  for (const ChainRow& row : rows) {
    if (isPairRow(row)) {
      if (isCompletePair(row)) mean += holeShaftOffset(row);
    } else if (row.nominalDim) {
      mean += rowSign(row) * *row.nominalDim;
    }
  }
  return mean;
}

}  // namespace quorvel
