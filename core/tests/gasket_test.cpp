/*
 * Tests the gasket figures. It covers spec limits derived from gasket thickness, tolerance and
 * compression percentages, the compression percentages under the two objective types, and NA
 * everywhere at zero thickness.
 */
#include "engine/gasket.hpp"

#include <gtest/gtest.h>

#include "engine/analysis.hpp"
#include "engine_fixtures.hpp"

namespace quorvel {
namespace {

using testing::linearRow;

TEST(GasketLimits, DerivedFromThicknessToleranceAndPercentages) {
  SpecLimits limits = gasketSpecLimits(2, 10, 30, 0.1);
  // The expected limits equal (2 − 0.1) × (1 − 30 %) = 1.33 and (2 + 0.1) × (1 − 10 %) = 1.89, up
  // to rounding.
  EXPECT_EQ(limits.lower, NumberOrNA(1.3299999999999998));
  EXPECT_EQ(limits.upper, NumberOrNA(1.8900000000000001));
  // Without a minimum percentage only the upper limit goes NA; without a thickness both limits do.
  limits = gasketSpecLimits(2, std::nullopt, 30, 0.1);
  EXPECT_TRUE(limits.upper.isNA());
  EXPECT_FALSE(limits.lower.isNA());
  limits = gasketSpecLimits(std::nullopt, 10, 30, 0.1);
  EXPECT_TRUE(limits.lower.isNA());
  EXPECT_TRUE(limits.upper.isNA());
}

ChainWorkingCopy gasketCopy(const std::string& objective) {
  ChainWorkingCopy copy;
  copy.specification.objectiveType = objective;
  copy.specification.gasketNominalGap = 2;
  copy.specification.gasketTolerance = 0.1;
  copy.specification.gasketMinCompressionPct = 10;
  copy.specification.gasketMaxCompressionPct = 30;
  // The gap is 5 − 3.4 = 1.6 and the worst case is 0.1 + 0.05 = 0.15.
  copy.chainRows = {linearRow("a", 5, 0.1, 1), linearRow("b", 3.4, 0.05, -1)};
  return copy;
}

TEST(GasketCompression, FiguresOfTheGasketObjective) {
  ChainWorkingCopy copy = gasketCopy("gasket-compression");
  AnalysisResult r = analyzeChain(copy);
  EXPECT_EQ(r.nominalGap, 1.6);
  EXPECT_EQ(r.worstCaseTolerance, 0.15000000000000002);
  // Against thickness 2, the gaps 1.75, 1.6 and 1.45 leave 12.5 %, 20 % and 27.5 % compression.
  EXPECT_EQ(r.gasketCompressionMinPct, NumberOrNA(12.5));
  EXPECT_EQ(r.gasketCompressionMidPct, NumberOrNA(20));
  EXPECT_EQ(r.gasketCompressionMaxPct, NumberOrNA(27.499999999999986));
  EXPECT_EQ(r.gasketCompressionWorstPct, NumberOrNA(20));
  EXPECT_EQ(r.gasketCompressionStatPct, NumberOrNA(20));

  // Setting a stack-up variation moves the worst-case percentage away from the mid value.
  copy.specification.stackUpVariation = 0.2;
  EXPECT_EQ(analyzeChain(copy).gasketCompressionWorstPct, NumberOrNA(27.272727272727266));
}

TEST(GasketCompression, LimitsObjectiveKeepsOnlyWorstAndStatFigures) {
  const AnalysisResult r = analyzeChain(gasketCopy("limits"));
  EXPECT_TRUE(r.gasketCompressionMinPct.isNA());
  EXPECT_TRUE(r.gasketCompressionMidPct.isNA());
  EXPECT_TRUE(r.gasketCompressionMaxPct.isNA());
  EXPECT_EQ(r.gasketCompressionWorstPct, NumberOrNA(20));
  EXPECT_EQ(r.gasketCompressionStatPct, NumberOrNA(20));
}

TEST(GasketCompression, ZeroThicknessGivesNAEverywhere) {
  ChainWorkingCopy copy = gasketCopy("gasket-compression");
  // All the percentages above are taken relative to the thickness, and at zero thickness all five
  // read NA.
  copy.specification.gasketNominalGap = 0;
  const AnalysisResult r = analyzeChain(copy);
  for (const NumberOrNA& figure :
       {r.gasketCompressionWorstPct, r.gasketCompressionStatPct, r.gasketCompressionMinPct,
        r.gasketCompressionMidPct, r.gasketCompressionMaxPct}) {
    EXPECT_TRUE(figure.isNA());
  }
}

}  // namespace
}  // namespace quorvel
