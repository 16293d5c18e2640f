/*
 * Tests the capability part of the analysis. It covers Cp, Cpk and the outcome when one or both
 * limits are open, when the limits are swapped and when the target Cpk is missing or out of range.
 * It also covers one-sided Cpk for chains on either side of zero.
 */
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
  // Cpk keeps its two-limit value, which shows that the lower side was already the nearer one.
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
  // With the upper limit below the lower, both figures turn negative, and that fails the target.
  EXPECT_LT(r.cp.value(), 0);
  EXPECT_LT(r.cpk.value(), 0);
  EXPECT_EQ(r.analysisOutcome, "NOT OK");
}

TEST(Capability, TargetFallsBackToOnePointFive) {
  struct Case {
    std::optional<double> target;
    double effective;
  };
  // Only a finite target above zero counts; zero, a negative value, a missing target and infinity
  // all fall back to 1.5.
  for (const Case& c : {Case{2.0, 2.0}, Case{0, 1.5}, Case{-2, 1.5}, Case{std::nullopt, 1.5},
                        Case{std::numeric_limits<double>::infinity(), 1.5}}) {
    Specification spec;
    spec.targetCpk = c.target;
    EXPECT_EQ(effectiveTargetCpk(spec), c.effective);
  }
}

// One limit open: Cpk is the other side alone, whichever side of 0 the chain lies. An open side
// read as a limit of 0 would make a chain below 0 fail its upper side or one above 0 its lower.
TEST(Capability, OneSidedCpkOnEitherSideOfZero) {
  struct Case {
    double nominal;
    NumberOrNA lower;
    NumberOrNA upper;
    double cpk;
  };
  const NumberOrNA na = NumberOrNA::na();
  for (const Case& c :
       {Case{-2, na, 1, 10}, Case{-2, -5, na, 10}, Case{2, -1, na, 10}, Case{2, na, 5, 10}}) {
    // A tolerance of 0.3 at Cp 1 gives σ = 0.1. The sign of the nominal becomes the row's
    // direction, so the gap equals c.nominal.
    ChainWorkingCopy copy{
        {}, {}, {linearRow("a", std::abs(c.nominal), 0.3, c.nominal < 0 ? -1 : 1)}};
    copy.specification.lowerLimit = c.lower;
    copy.specification.upperLimit = c.upper;
    const AnalysisResult r = analyzeChain(copy);
    EXPECT_EQ(r.nominalGap, c.nominal);
    EXPECT_TRUE(r.cp.isNA());
    ASSERT_FALSE(r.cpk.isNA()) << c.nominal;
    // Each case lies 3 from its one limit, for example (1 − (−2)) / (3 × 0.1) = 10, and the other
    // three work out the same way.
    EXPECT_NEAR(r.cpk.value(), c.cpk, 1e-12) << c.nominal;
    EXPECT_EQ(r.analysisOutcome, "OK") << c.nominal;
  }
}

}  // namespace
}  // namespace quorvel
