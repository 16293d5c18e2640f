#pragma once

#include "engine/capability.hpp"
#include "engine/chain_stats.hpp"
#include "engine/gasket.hpp"
#include "engine/records.hpp"
#include "engine/verdict.hpp"

namespace quorvel {

// The figures of the closing dimension: the whole analysis but the per-row metrics.
struct AnalysisFigures {
  double worstCaseTolerance = 0;
  double rssTolerance = 0;  // σ: one standard deviation of the closing dimension
  double nominalGap = 0;    // μ: the signed nominal sum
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

  bool operator==(const AnalysisFigures&) const = default;
};

// The stack-up of one chain: its figures and each row's metrics keyed by row id. Documents list
// the fields in the order worstCaseTolerance, rssTolerance, rowMetrics, nominalGap, then the
// rest of the figures as declared.
struct AnalysisResult : AnalysisFigures {
  RowMetricsMap rowMetrics;
};

// The same analysis with each row's metrics in row order, for a caller that pairs them with its
// rows itself: no id is copied or looked up.
struct RowOrderAnalysis {
  AnalysisFigures figures;
  std::vector<RowMetrics> rowMetrics;
};

// Pure: no state, no input or output; the header takes no part.
AnalysisResult analyzeChain(const ChainWorkingCopy& copy);
RowOrderAnalysis analyzeChainInRowOrder(const Specification& spec,
                                        const std::vector<ChainRow>& rows);

}  // namespace quorvel
