/*
 * Runs the stack-up of one chain. sumChain reads the rows once to get the worst case, each row's
 * variance and the nominal gap. figuresOf turns those sums and the specification into capability,
 * verdict, gasket compression and the closing dimension's ranges. The two entry points differ only
 * in whether the per-row metrics are keyed by row id.
 */
#include "engine/analysis.hpp"

namespace quorvel {

namespace {

AnalysisFigures figuresOf(const Specification& spec, const ChainSums& sums) {
  AnalysisFigures result;
  const double worstCase = sums.worstCase;
  const double sigma = sums.rssSigma;
  const double mean = sums.nominalGap;
  const double target = effectiveTargetCpk(spec);

  result.worstCaseTolerance = worstCase;
  result.rssTolerance = sigma;
  result.nominalGap = mean;

  result.cp = computeCp(spec.lowerLimit, spec.upperLimit, sigma);
  result.cpk = computeCpk(spec.lowerLimit, spec.upperLimit, mean, sigma);
  result.analysisOutcome = capabilityVerdict(result.cpk, target);
  // When capabilityVerdict gives NA, the outcome is judged by limitsVerdict from the mean, σ and
  // worst case instead.
  if (result.analysisOutcome == kVerdictNA) {
    result.analysisOutcome = limitsVerdict(spec, mean, sigma, worstCase);
  }

  result.gasketCompressionWorstPct = gasketWorstCompressionPct(spec, mean);
  result.gasketCompressionStatPct = gasketStatCompressionPct(spec, mean);
  const GasketCompressionBand band =
      gasketCompressionBand(spec, mean, mean - worstCase, mean + worstCase);
  result.gasketCompressionMinPct = band.gasketCompressionMinPct;
  result.gasketCompressionMidPct = band.gasketCompressionMidPct;
  result.gasketCompressionMaxPct = band.gasketCompressionMaxPct;

  result.sigmaTotal = sigma;
  result.mean = mean;
  result.targetCpk = target;
  result.resultLowerWC = mean - worstCase;
  result.resultUpperWC = mean + worstCase;
  result.resultLowerRSS1Sigma = mean - sigma;
  result.resultUpperRSS1Sigma = mean + sigma;
  // The RSS range spans ±3σ: σ 0.1 around mean 2 gives 1.7 to 2.3.
  result.resultLowerRSS = mean - 3 * sigma;
  result.resultUpperRSS = mean + 3 * sigma;
  return result;
}

}  // namespace

AnalysisResult analyzeChain(const ChainWorkingCopy& copy) {
  const ChainSums sums = sumChain(copy.chainRows);
  // The sums' per-row variances feed the metrics, so each row's variance is computed only once.
  return {figuresOf(copy.specification, sums),
          keyRowMetricsById(copy.chainRows, rowMetricsInRowOrder(sums.variances))};
}

RowOrderAnalysis analyzeChainInRowOrder(const Specification& spec,
                                        const std::vector<ChainRow>& rows) {
  const ChainSums sums = sumChain(rows);
  return {figuresOf(spec, sums), rowMetricsInRowOrder(sums.variances)};
}

}  // namespace quorvel
