/*
 * Tests how a chain's outcome is judged. capabilityVerdict compares a Cpk with its target and
 * allows for rounding, and analyzeChain must find chains that sit exactly on their target OK. With
 * zero spread, Cpk is NA and limitsVerdict judges the nominal gap against the limits. Each table
 * pairs a case that misses only through floating-point rounding, which must pass, with one off by
 * a relative 1e-6 or more, which must fail.
 */
#include "engine/verdict.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/analysis.hpp"
#include "engine_fixtures.hpp"

namespace quorvel {
namespace {

using testing::linearRow;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(CapabilityVerdict, CpkAgainstTheTarget) {
  struct Case {
    NumberOrNA cpk;
    double target;
    const char* verdict;
  };
  for (const Case& c : {
           // A relative shortfall of about 1.5e-15 passes but one of 1e-6 does not; +∞ passes, −∞
           // and NaN fail, and only NA gives "NA".
           Case{1.5, 1.5, "OK"},
           Case{1.4999999999999978, 1.5, "OK"},  // on the target but for rounding
           Case{1.5 * (1 - 1e-6), 1.5, "NOT OK"},
           Case{1.4999, 1.5, "NOT OK"},
           Case{kInfinity, 1.5, "OK"},
           Case{-kInfinity, 1.5, "NOT OK"},
           Case{std::nan(""), 1.5, "NOT OK"},
           Case{NumberOrNA::na(), 1.5, "NA"},
       }) {
    // The message reads value() only when the Cpk is not NA, and prints NaN otherwise.
    EXPECT_EQ(capabilityVerdict(c.cpk, c.target), c.verdict)
        << (c.cpk.isNA() ? std::nan("") : c.cpk.value());
  }
}

Specification limitsOf(NumberOrNA lower, NumberOrNA upper, std::optional<double> target = {}) {
  Specification spec;
  spec.lowerLimit = lower;
  spec.upperLimit = upper;
  spec.targetCpk = target;
  return spec;
}

// Chains of decimal inputs that sit exactly on their target, and beside it by more than rounding.
TEST(CapabilityVerdict, ChainsOnTheTargetAreOk) {
  struct Case {
    const char* name;
    std::vector<ChainRow> rows;
    Specification spec;
    const char* outcome;
  };
  const ChainRow ten = linearRow("a", 10, 0.3);
  const ChainRow five = linearRow("a", 5, 0.05);
  const NumberOrNA na = NumberOrNA::na();
  // Each row's sigma is a third of its tolerance, so 10 ± 0.3 has σ = 0.1 and 0.45 / 0.3 = 1.5 to
  // each limit. The two-row case sums 25 − 15 = 10 with σ = √(0.1² + (0.4/3)²) = 1/6, so its Cpk
  // is 0.5 / 0.5 = 1.
  const std::vector<Case> cases = {
      {"10 ± 0.3 in 9.55 / 10.45", {ten}, limitsOf(9.55, 10.45, 1.5), "OK"},
      {"5 ± 0.05 in 4.95 / 5.05", {five}, limitsOf(4.95, 5.05, 1), "OK"},
      {"the upper side alone", {ten}, limitsOf(na, 10.45, 1.5), "OK"},
      {"the lower side alone", {ten}, limitsOf(9.55, na, 1.5), "OK"},
      {"two rows summing on the target",
       {linearRow("a", 25, 0.3), linearRow("b", 15, 0.4, -1)},
       limitsOf(9.5, 10.5, 1),
       "OK"},
      {"a hair over: target lower by 1e-6", {ten}, limitsOf(9.55, 10.45, 1.5 * (1 - 1e-6)), "OK"},
      {"a hair under: target higher by 1e-6",
       {ten},
       limitsOf(9.55, 10.45, 1.5 * (1 + 1e-6)),
       "NOT OK"},
      {"a hair under on the upper side", {ten}, limitsOf(9.55, 10.449999, 1.5), "NOT OK"},
      {"a hair under on the lower side", {ten}, limitsOf(9.550001, 10.45, 1.5), "NOT OK"},
  };
  for (const Case& c : cases) {
    const AnalysisResult r = analyzeChain({{}, c.spec, c.rows});
    // Cpk must be a number here, so none of these outcomes can come from the limits alone.
    ASSERT_FALSE(r.cpk.isNA()) << c.name;
    EXPECT_EQ(r.analysisOutcome, c.outcome) << c.name << ": Cpk " << r.cpk.value();
  }
}

TEST(CapabilityVerdict, FiguresStayAsComputed) {
  const AnalysisResult r =
      analyzeChain({{}, limitsOf(9.55, 10.45, 1.5), {linearRow("a", 10, 0.3)}});
  // The verdict's allowance changes no figure: Cp and Cpk stay 1.4999999999999978 and the target
  // stays 1.5.
  EXPECT_EQ(r.cp, NumberOrNA(1.4999999999999978));
  EXPECT_EQ(r.cpk, NumberOrNA(1.4999999999999978));
  EXPECT_EQ(r.targetCpk, 1.5);
  EXPECT_EQ(r.analysisOutcome, "OK");
}

// Without spread (every tolerance 0) Cpk is NA and the limits alone judge the nominal gap.
TEST(LimitsVerdict, ZeroSpreadOnAndBesideTheLimits) {
  struct Case {
    const char* name;
    std::vector<double> nominals;  // rows of tolerance 0, added in order
    Specification spec;
    const char* outcome;
  };
  const NumberOrNA na = NumberOrNA::na();
  // In doubles, 0.1 + 0.2 is 0.30000000000000004 and 0.3 − 0.1 is 0.19999999999999998, both past
  // their limit only by rounding; 1e-300 beyond a limit of 0 still fails.
  const std::vector<Case> cases = {
      {"inside", {0.5}, limitsOf(-1, 1), "OK"},
      {"on the upper limit", {1}, limitsOf(-1, 1), "OK"},
      {"on the lower limit", {-1}, limitsOf(-1, 1), "OK"},
      {"on a lower limit of 0", {}, limitsOf(0, 1), "OK"},
      {"on an upper limit of 0", {}, limitsOf(-1, 0), "OK"},
      {"0.1 + 0.2 on 0.3, above it by rounding", {0.1, 0.2}, limitsOf(0, 0.3), "OK"},
      {"0.3 - 0.1 on 0.2, below it by rounding", {0.3, -0.1}, limitsOf(0.2, 1), "OK"},
      {"one side open, on the other", {0.1, 0.2}, limitsOf(na, 0.3), "OK"},
      {"a hair over the upper limit", {1.000001}, limitsOf(-1, 1), "NOT OK"},
      {"a hair under the lower limit", {-1.000001}, limitsOf(-1, 1), "NOT OK"},
      {"a hair over an upper limit of 0", {1e-300}, limitsOf(-1, 0), "NOT OK"},
      {"a hair under a lower limit of 0", {-1e-300}, limitsOf(0, 1), "NOT OK"},
  };
  for (const Case& c : cases) {
    std::vector<ChainRow> rows;
    for (const double nominal : c.nominals) {
      // Each nominal becomes a zero-tolerance row of its magnitude, with direction −1 when
      // negative, so the rows sum back to the listed values; an empty list gives a gap of 0.
      rows.push_back(
          linearRow("r" + std::to_string(rows.size()), std::abs(nominal), 0, nominal < 0 ? -1 : 1));
    }
    const AnalysisResult r = analyzeChain({{}, c.spec, rows});
    ASSERT_TRUE(r.cpk.isNA()) << c.name;
    EXPECT_EQ(r.analysisOutcome, c.outcome) << c.name << ": μ " << r.nominalGap;
  }
}

TEST(LimitsVerdict, InfiniteSpreadIsNeverWithinRounding) {
  const Specification spec = limitsOf(-1e300, 1e300);
  // With limits of ±1e300, only the infinities decide. An infinite second argument fails and an
  // infinite third argument passes, while an infinite or NaN first argument fails.
  EXPECT_EQ(limitsVerdict(spec, 0, kInfinity, 0), "NOT OK");
  EXPECT_EQ(limitsVerdict(spec, 0, 0, kInfinity), "OK");
  EXPECT_EQ(limitsVerdict(spec, kInfinity, 0, 0), "NOT OK");
  EXPECT_EQ(limitsVerdict(spec, std::nan(""), 0, 0), "NOT OK");
}

}  // namespace
}  // namespace quorvel
