#include "engine/chain_stats.hpp"

#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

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
  // Compared as a view: the lengths differ first, without a scan for the literal's end.
  return std::string_view(row.itemType) == "shaft-hole";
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

void addNominal(double& sum, const ChainRow& row) {
  if (isPairRow(row)) {
    if (isCompletePair(row)) sum += holeShaftOffset(row);
  } else if (row.nominalDim) {
    sum += rowSign(row) * *row.nominalDim;
  }
}

// Open-addressing table from row id to its entry in the metrics list: chains are long and their
// ids almost always unique, so one flat probe per row beats a node-based map.
class RowIdSlots {
 public:
  static constexpr std::size_t kEmpty = static_cast<std::size_t>(-1);

  explicit RowIdSlots(std::size_t count) {
    std::size_t capacity = 16;
    while (capacity < count * 2) capacity *= 2;
    slots_.assign(capacity, kEmpty);
  }

  // The slot holding the entry whose id matches, or the empty slot where it belongs.
  template <typename Matches>
  std::size_t& find(const std::string& id, Matches&& matches) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = std::hash<std::string_view>{}(id)&mask;
    while (slots_[i] != kEmpty && !matches(slots_[i])) i = (i + 1) & mask;
    return slots_[i];
  }

 private:
  std::vector<std::size_t> slots_;
};

RowMetrics rowMetricsForVariance(double variance, double totalVariance) {
  const double share = variance != 0 && totalVariance != 0 ? variance / totalVariance : 0;
  return {variance, std::sqrt(variance), share};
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
  return rowMetricsForVariance(rowVariance(row), totalVariance);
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
  for (const ChainRow& row : rows) variances.push_back(rowVariance(row));
  return keyRowMetricsById(rows, rowMetricsInRowOrder(variances));
}

std::vector<RowMetrics> rowMetricsInRowOrder(const std::vector<double>& variances) {
  // Shares are taken against the sum of the variances' magnitudes, in row order.
  double total = 0;
  for (double variance : variances) total += std::fabs(variance);
  std::vector<RowMetrics> metrics;
  metrics.reserve(variances.size());
  for (double variance : variances) metrics.push_back(rowMetricsForVariance(variance, total));
  return metrics;
}

RowMetricsMap keyRowMetricsById(const std::vector<ChainRow>& rows,
                                const std::vector<RowMetrics>& metrics) {
  RowMetricsMap keyed;
  keyed.reserve(rows.size());
  RowIdSlots slots(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string& id = rows[i].id;
    std::size_t& slot = slots.find(id, [&](std::size_t index) { return keyed[index].first == id; });
    if (slot == RowIdSlots::kEmpty) {
      slot = keyed.size();
      keyed.emplace_back(id, metrics[i]);
    } else {
      keyed[slot].second = metrics[i];
    }
  }
  return keyed;
}

ChainSums sumChain(const std::vector<ChainRow>& rows) {
  ChainSums sums;
  sums.variances.reserve(rows.size());
  double varianceSum = 0;
  for (const ChainRow& row : rows) {
    addWorstCase(sums.worstCase, row);
    sums.variances.push_back(rowVariance(row));
    varianceSum += sums.variances.back();
    addNominal(sums.nominalGap, row);
  }
  sums.rssSigma = std::sqrt(varianceSum);
  return sums;
}

double chainNominalGap(const std::vector<ChainRow>& rows) {
  double mean = 0;
  for (const ChainRow& row : rows) addNominal(mean, row);
  return mean;
}

}  // namespace quorvel
