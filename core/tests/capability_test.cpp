#include "engine/capability.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/analysis.hpp"
#include "engine_fixtures.hpp"

namespace quorvel {
namespace {

using testing::linearRow;
using testing::seedCopy;

TEST(Capability, OneOpenLimitLeavesCpNAButKeepsTheOtherSide) {
  ChainWorkingCopy copy = seedCopy();
  copy.specification.upperLimit = NumberOrNA::na();
  AnalysisResult r = analyzeChain(copy);
  EXPECT_TRUE(r.cp.isNA());
  EXPECT_EQ(r.cpk, NumberOrNA(1.735653027903586));
  EXPECT_EQ(r.analysisOutcome, "OK");

  copy.specification.lowerLimit = NumberOrNA::na();
  r = analyzeChain(copy);
  EXPECT_TRUE(r.cp.isNA());
  EXPECT_TRUE(r.cpk.isNA());
  EXPECT_EQ(r.analysisOutcome, "NA");
}

TEST(Capability, SwappedLimitsGiveNegativeFigures) {
  ChainWorkingCopy copy = seedCopy();
  copy.specification.lowerLimit = 1.0;
  copy.specification.upperLimit = -1.0;
  const AnalysisResult r = analyzeChain(copy);
  EXPECT_LT(r.cp.value(), 0);
  EXPECT_LT(r.cpk.value(), 0);
  EXPECT_EQ(r.analysisOutcome, "NOT OK");
}

TEST(Capability, TargetFallsBackToOnePointFive) {
  struct Case {
    std::optional<double> target;
    double effective;
  };
  for (const Case& c : {Case{2.0, 2.0}, Case{0, 1.5}, Case{-2, 1.5}, Case{std::nullopt, 1.5},
                        Case{std::numeric_limits<double>::infinity(), 1.5}}) {
    Specification spec;
    spec.targetCpk = c.target;
    EXPECT_EQ(effectiveTargetCpk(spec), c.effective);
  }
}

TEST(Capability, VerdictAtTheTargetIsOk) {
  EXPECT_EQ(capabilityVerdict(1.5, 1.5), "OK");
  EXPECT_EQ(capabilityVerdict(1.4999, 1.5), "NOT OK");
  EXPECT_EQ(capabilityVerdict(NumberOrNA::na(), 1.5), "NA");
  EXPECT_EQ(capabilityVerdict(std::nan(""), 1.5), "NOT OK");
}

TEST(Capability, ZeroSpreadIsJudgedByTheLimitsAlone) {
  struct Case {
    double nominal;
    const char* outcome;
  };
  for (const Case& c : {Case{0.5, "OK"}, Case{1.0, "OK"}, Case{1.5, "NOT OK"}}) {
    const AnalysisResult r = analyzeChain({{}, {}, {linearRow("a", c.nominal, 0)}});
    EXPECT_TRUE(r.cpk.isNA());
    EXPECT_EQ(r.analysisOutcome, c.outcome) << c.nominal;
  }
}

TEST(GasketLimits, DerivedFromThicknessToleranceAndPercentages) {
  SpecLimits limits = gasketSpecLimits(2, 10, 30, 0.1);
  EXPECT_EQ(limits.lower, NumberOrNA(1.3299999999999998));
  EXPECT_EQ(limits.upper, NumberOrNA(1.8900000000000001));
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
  copy.chainRows = {linearRow("a", 5, 0.1, 1), linearRow("b", 3.4, 0.05, -1)};
  return copy;
}

TEST(GasketCompression, FiguresOfTheGasketObjective) {
  ChainWorkingCopy copy = gasketCopy("gasket-compression");
  AnalysisResult r = analyzeChain(copy);
  EXPECT_EQ(r.nominalGap, 1.6);
  EXPECT_EQ(r.worstCaseTolerance, 0.15000000000000002);
  EXPECT_EQ(r.gasketCompressionMinPct, NumberOrNA(12.5));
  EXPECT_EQ(r.gasketCompressionMidPct, NumberOrNA(20));
  EXPECT_EQ(r.gasketCompressionMaxPct, NumberOrNA(27.499999999999986));
  EXPECT_EQ(r.gasketCompressionWorstPct, NumberOrNA(20));
  EXPECT_EQ(r.gasketCompressionStatPct, NumberOrNA(20));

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
