#pragma once

#include "engine/capability.hpp"
#include "engine/chain_stats.hpp"
#include "engine/records.hpp"

namespace quorvel {

// The stack-up of one chain. Fields in the order the page and the reports expect them.
struct AnalysisResult {
  double worstCaseTolerance = 0;
  double rssTolerance = 0;  // σ: one standard deviation of the closing dimension
  RowMetricsMap rowMetrics;
  double nominalGap = 0;  // μ: the signed nominal sum
  Verdict analysisOutcome = kVerdictNA;
  NumberOrNA gasketCompressionWorstPct = NumberOrNA::na();
  NumberOrNA gasketCompressionStatPct = NumberOrNA::na();
  NumberOrNA gasketCompressionMinPct = NumberOrNA::na();
  NumberOrNA gasketCompressionMidPct = NumberOrNA::na();
  NumberOrNA gasketCompressionMaxPct = NumberOrNA::na();
  double sigmaTotal = 0;  // σ again
  double mean = 0;        // μ again
  NumberOrNA cp = NumberOrNA::na();
  NumberOrNA cpk = NumberOrNA::na();
  double targetCpk = defaultTargetCpk;
  double resultLowerWC = 0;
  double resultUpperWC = 0;
  double resultLowerRSS1Sigma = 0;
  double resultUpperRSS1Sigma = 0;
  double resultLowerRSS = 0;
  double resultUpperRSS = 0;
};

// Pure: no state, no input or output; the header takes no part.
AnalysisResult analyzeChain(const ChainWorkingCopy& copy);
// The same from the chain's sums already taken, for a caller that needs them too.
AnalysisResult analyzeChainSums(const Specification& spec, const std::vector<ChainRow>& rows,
                                const ChainSums& sums);

}  // namespace quorvel
