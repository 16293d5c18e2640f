/*
 * Tests analyzeChain and its row and chain functions on the seed chain and on edge cases: missing
 * nominals and Cp, zero and negative values, direction signs, repeated row ids and a long varied
 * chain. EXPECT_EQ on doubles pins results to the last bit, so any change to a formula or to the
 * order of summation shows up here.
 */
#include "engine/analysis.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine_fixtures.hpp"

namespace quorvel {
namespace {

using testing::linearRow;
using testing::pairRow;
using testing::seedCopy;

constexpr double kInf = std::numeric_limits<double>::infinity();

// The two linear seed rows give the nominal gap 8 − 8.3, which in doubles is −0.3000000000000007.
// The worst case adds 0.2, 0.05 and the pair's 0.05.
TEST(AnalyzeChain, SeedChainMatchesCheckValuesToTheLastBit) {
  const AnalysisResult r = analyzeChain(seedCopy());
  EXPECT_EQ(r.worstCaseTolerance, 0.30000000000000004);
  EXPECT_EQ(r.rssTolerance, 0.13443547159605138);
  EXPECT_EQ(r.sigmaTotal, r.rssTolerance);
  EXPECT_EQ(r.nominalGap, -0.3000000000000007);
  EXPECT_EQ(r.mean, r.nominalGap);
  EXPECT_EQ(r.cp, NumberOrNA(2.479504325576554));
  EXPECT_EQ(r.cpk, NumberOrNA(1.735653027903586));
  EXPECT_EQ(r.targetCpk, 1.5);
  EXPECT_EQ(r.analysisOutcome, "OK");
  EXPECT_EQ(r.resultLowerWC, -0.6000000000000008);
  EXPECT_EQ(r.resultUpperWC, -6.661338147750939e-16);
  EXPECT_EQ(r.resultLowerRSS1Sigma, -0.4344354715960521);
  EXPECT_EQ(r.resultUpperRSS1Sigma, -0.16556452840394933);
  EXPECT_EQ(r.resultLowerRSS, -0.7033064147881548);
  EXPECT_EQ(r.resultUpperRSS, 0.10330641478815339);
  for (const NumberOrNA& figure :
       {r.gasketCompressionWorstPct, r.gasketCompressionStatPct, r.gasketCompressionMinPct,
        r.gasketCompressionMidPct, r.gasketCompressionMaxPct}) {
    EXPECT_TRUE(figure.isNA());
  }

  ASSERT_EQ(r.rowMetrics.size(), 3u);
  // Linear rows with Cp 1 have σ = tolerance / 3, so r1's variance is (0.2 / 3)² and r2's is (0.05
  // / 3)².
  EXPECT_EQ(r.rowMetrics[0].second.variance, 0.0044444444444444444);
  EXPECT_EQ(r.rowMetrics[1].second.variance, 0.0002777777777777778);
  EXPECT_EQ(r.rowMetrics[2].second.variance, 0.013350673801030515);
  // The effects are shares of the total variance, and 0.2459 + 0.0154 + 0.7387 adds up to one.
  EXPECT_NEAR(r.rowMetrics[0].second.effectOnTotal, 0.2459, 5e-5);
  EXPECT_NEAR(r.rowMetrics[1].second.effectOnTotal, 0.0154, 5e-5);
  EXPECT_NEAR(r.rowMetrics[2].second.effectOnTotal, 0.7387, 5e-5);
  EXPECT_EQ(r.rowMetrics[2].second.stdDeviation, std::sqrt(0.013350673801030515));
}

TEST(AnalyzeChain, PairWorstCaseIsSummedAsTwoHalves) {
  // The single-term sum would give exactly 0.3; the listed figure comes from two terms.
  EXPECT_EQ(rowWorstCase(pairRow("p", 3.4, 0.05, 3, 0.05, "center")), 0.05);
  EXPECT_EQ(chainWorstCase(testing::seedRows()), 0.30000000000000004);
}

// Each member's σ takes its own Cp, never the other member's or the row's own.
TEST(AnalyzeChain, PairMembersTakeTheirOwnCp) {
  ChainRow pair = pairRow("p", 10, 0.6, 9.8, 0.3, "left");  // no float: one side of the hole
  pair.holeCp = 1;
  pair.shaftCp = 2;
  pair.cp = 5;
  // σ = (tolerance / 2) / (3 Cp): 0.1 for the hole, 0.025 for the shaft.
  EXPECT_DOUBLE_EQ(rowVariance(pair), 0.01 + 0.000625);
  // With only that row in the chain, the RSS tolerance is the square root of the two member
  // variances added together.
  EXPECT_DOUBLE_EQ(analyzeChain({{}, {}, {pair}}).rssTolerance, std::sqrt(0.010625));
}

TEST(AnalyzeChain, EmptyChainFallsBackToTheLimits) {
  ChainWorkingCopy copy;
  AnalysisResult r = analyzeChain(copy);
  // With no rows every sum is zero, and the default specification still gives the outcome OK while
  // Cp and Cpk read NA.
  EXPECT_EQ(r.worstCaseTolerance, 0);
  EXPECT_EQ(r.rssTolerance, 0);
  EXPECT_EQ(r.nominalGap, 0);
  EXPECT_TRUE(r.rowMetrics.empty());
  EXPECT_TRUE(r.cp.isNA());
  EXPECT_TRUE(r.cpk.isNA());
  EXPECT_EQ(r.analysisOutcome, "OK");

  // With both limits open there is nothing left to judge, so the outcome turns to NA.
  copy.specification.lowerLimit = NumberOrNA::na();
  copy.specification.upperLimit = NumberOrNA::na();
  EXPECT_EQ(analyzeChain(copy).analysisOutcome, "NA");
}

TEST(AnalyzeChain, RowsWithoutNominalsAddNothing) {
  ChainRow linear = linearRow("a", 0, 0.3);
  // Each row lacks a nominal it needs: the linear row has none and the pair has no shaft. So
  // neither row adds to any sum or gets a variance.
  linear.nominalDim.reset();
  const ChainRow halfPair = pairRow("b", 3.4, 0.05, std::nullopt, 0.05, "left");
  for (const ChainRow& row : {linear, halfPair}) {
    const AnalysisResult r = analyzeChain({{}, {}, {row}});
    EXPECT_EQ(r.worstCaseTolerance, 0);
    EXPECT_EQ(r.rssTolerance, 0);
    EXPECT_EQ(r.nominalGap, 0);
    ASSERT_EQ(r.rowMetrics.size(), 1u);
    EXPECT_EQ(r.rowMetrics[0].second.variance, 0);
    EXPECT_EQ(r.rowMetrics[0].second.stdDeviation, 0);
    EXPECT_EQ(r.rowMetrics[0].second.effectOnTotal, 0);
  }
}

TEST(AnalyzeChain, DirectionCountsOnlyByItsSign) {
  struct Case {
    std::optional<double> direction;
    double mean;
  };
  // A negative direction counts as −1 whatever its size. Zero, positive values and a missing
  // direction all count as +1.
  for (const Case& c :
       {Case{-1, -5}, Case{std::nullopt, 5}, Case{0, 5}, Case{-2, -5}, Case{3, 5}}) {
    ChainRow row = linearRow("a", 5, 0.1);
    row.direction = c.direction;
    EXPECT_EQ(chainNominalGap({row}), c.mean);
  }
}

TEST(AnalyzeChain, MissingCpReadsAsOne) {
  ChainRow withCp = linearRow("a", 5, 0.3);
  ChainRow withoutCp = withCp;
  withoutCp.cp.reset();
  EXPECT_EQ(rowVariance(withCp), rowVariance(withoutCp));
  // Cp 1 gives σ = 0.3 / 3 = 0.1 and a variance of 0.01.
  EXPECT_EQ(rowVariance(withCp), (0.3 / 3) * (0.3 / 3));
}

TEST(AnalyzeChain, ZeroCpWithToleranceMakesSigmaInfinite) {
  ChainRow row = linearRow("a", 8, 0.2);
  row.cp = 0;
  const AnalysisResult r = analyzeChain({{}, {}, {row}});
  EXPECT_EQ(r.worstCaseTolerance, 0.2);
  EXPECT_EQ(r.nominalGap, 8);
  // Cp 0 with a nonzero tolerance gives σ = ∞, so the RSS bounds go to ±∞ and Cp and Cpk become
  // NA.
  EXPECT_EQ(r.rssTolerance, kInf);
  EXPECT_EQ(r.sigmaTotal, kInf);
  EXPECT_EQ(r.resultLowerRSS1Sigma, -kInf);
  EXPECT_EQ(r.resultLowerRSS, -kInf);
  EXPECT_EQ(r.resultUpperRSS1Sigma, kInf);
  EXPECT_EQ(r.resultUpperRSS, kInf);
  EXPECT_TRUE(r.cp.isNA());
  EXPECT_TRUE(r.cpk.isNA());
  // The outcome is NOT OK rather than NA, because an infinite σ counts as failing.
  EXPECT_EQ(r.analysisOutcome, "NOT OK");

  ChainRow zeroTolerance = linearRow("b", 8, 0);
  zeroTolerance.cp = 0;
  // Zero tolerance with zero Cp gives variance 0, not an undefined 0 / 0.
  EXPECT_EQ(rowVariance(zeroTolerance), 0);
}

TEST(AnalyzeChain, InfiniteSigmaFailsTheStatisticalConditionEvenInsideTheLimits) {
  ChainRow row = linearRow("a", 0, 0.2);
  row.cp = 0;
  // Even with the nominal at 0, the infinite σ makes the outcome NOT OK.
  EXPECT_EQ(analyzeChain({{}, {}, {row}}).analysisOutcome, "NOT OK");
}

TEST(AnalyzeChain, NegativeTolerancesAndCpCountByTheirSize) {
  ChainRow negative = linearRow("a", 5, -0.3);
  negative.cp = -1.33;
  ChainRow positive = linearRow("a", 5, 0.3);
  positive.cp = 1.33;
  // Sizes count and signs do not: −0.3 with Cp −1.33 gives the same variance as 0.3 with Cp 1.33.
  EXPECT_EQ(rowVariance(negative), rowVariance(positive));
  EXPECT_EQ(rowWorstCase(negative), 0.3);
}

TEST(AnalyzeChain, RepeatedRowIdsKeepTheLaterEntryAndCountBothRows) {
  const std::vector<ChainRow> rows = {linearRow("same", 5, 0.3), linearRow("same", 2, 0.6)};
  const AnalysisResult r = analyzeChain({{}, {}, rows});
  // Both rows enter the sums, as 5 + 2 and 0.3 + 0.6. The metrics keyed by id keep one entry,
  // holding the later row's figures.
  EXPECT_EQ(r.nominalGap, 7);
  EXPECT_EQ(r.worstCaseTolerance, 0.3 + 0.6);
  ASSERT_EQ(r.rowMetrics.size(), 1u);
  EXPECT_EQ(r.rowMetrics[0].second.variance, rowVariance(rows[1]));
}

}  // namespace
}  // namespace quorvel

namespace quorvel {
namespace {

// Long, varied rows; every 150th id repeats an earlier one.
std::vector<ChainRow> variedRows() {
  std::vector<ChainRow> rows;
  for (int i = 0; i < 200; ++i) {
    // Every fourth row (i % 4 == 3) is a pair, centred when i % 8 == 3. The other rows are linear,
    // with ids taken modulo 150 and direction −1 when i is a multiple of 3.
    ChainRow row = i % 4 == 3 ? testing::pairRow("p" + std::to_string(i), 3.4 + i * 0.01, 0.05, 3,
                                                 0.03 * i, i % 8 == 3 ? "center" : "left")
                              : testing::linearRow("l" + std::to_string(i % 150), 0.37 * i,
                                                   0.011 * i, i % 3 == 0 ? -1 : 1);
    // Cp cycles through 1.0, 1.1, 1.2, 1.3 and 1.4.
    row.cp = 1 + (i % 5) * 0.1;
    rows.push_back(row);
  }
  return rows;
}

TEST(AnalyzeChain, OnePassSumsAgreeWithTheChainFunctionsToTheBit) {
  const std::vector<ChainRow> rows = variedRows();
  // sumChain computes all three sums in one pass. EXPECT_EQ demands the same bits as the separate
  // functions, so both must add in the same order.
  const ChainSums sums = sumChain(rows);
  EXPECT_EQ(sums.worstCase, chainWorstCase(rows));
  EXPECT_EQ(sums.rssSigma, chainRssSigma(rows));
  EXPECT_EQ(sums.nominalGap, chainNominalGap(rows));
  // The metrics from analyzeChain must match chainRowMetrics entry by entry, in both id and
  // effect.
  const RowMetricsMap fused = analyzeChain({{}, {}, rows}).rowMetrics;
  const RowMetricsMap separate = chainRowMetrics(rows);
  ASSERT_EQ(fused.size(), separate.size());
  for (std::size_t i = 0; i < fused.size(); ++i) {
    EXPECT_EQ(fused[i].first, separate[i].first);
    EXPECT_EQ(fused[i].second.effectOnTotal, separate[i].second.effectOnTotal);
  }
}

TEST(AnalyzeChain, RowOrderPathGivesTheSameFiguresAndOneEntryPerRow) {
  const std::vector<ChainRow> rows = variedRows();
  Specification spec;
  // The gasket objective brings the compression figures into the comparison as well.
  spec.objectiveType = "gasket-compression";
  spec.gasketNominalGap = 2;
  spec.stackUpVariation = 0.3;
  spec.upperLimit = 80;
  const AnalysisResult keyed = analyzeChain({{}, spec, rows});
  const RowOrderAnalysis ordered = analyzeChainInRowOrder(spec, rows);
  // The cast compares only the AnalysisFigures part, leaving out the keyed metrics.
  EXPECT_EQ(ordered.figures, static_cast<const AnalysisFigures&>(keyed));
  ASSERT_EQ(ordered.rowMetrics.size(), rows.size());
  // The row-order path keeps one entry per row, 200 here, and keyRowMetricsById folds them by id
  // into the keyed form.
  EXPECT_EQ(keyRowMetricsById(rows, ordered.rowMetrics), keyed.rowMetrics);
  EXPECT_LT(keyed.rowMetrics.size(), rows.size());  // the repeated ids share an entry
}

}  // namespace
}  // namespace quorvel
