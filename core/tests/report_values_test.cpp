/*
 * Checks how report values of several kinds, plain doubles, texts, NumberOrNA, optionals and other
 * values, become number texts, tolerances, report numbers, placeholder texts and direction signs.
 * Each format case holds an input, a digit count and both expected texts, so one loop checks
 * formatReportNumber and formatTolerance against the same input.
 */
#include "i18n/report_values.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorvel {
namespace {

const double kInf = std::numeric_limits<double>::infinity();

struct FormatCase {
  ReportValue value;
  int digits;
  const char* number;     // formatReportNumber
  const char* tolerance;  // formatTolerance
};

TEST(ReportNumbers, FormatNumbersAndTolerances) {
  // Texts are trimmed and read as decimals that may start or end with a dot and carry an exponent;
  // hex, "Infinity", overflow such as "1e999", malformed texts, non-finite doubles and other kinds
  // all give "NA". Rounding follows the stored binary value, so 0.125 gives "0.13" but 1.005 gives
  // "1.00"; -0.00001 keeps its minus while -0.0 prints unsigned.
  const FormatCase cases[] = {
      {2.0, 4, "2.0000", "±2.0000"},
      {" 3.5 ", 4, "3.5000", "±3.5000"},
      {"\u3000-1e-1\n", 4, "-0.1000", "±0.1000"},  // ideographic space trimmed as trim() does
      {".5", 2, "0.50", "±0.50"},
      {"5.", 2, "5.00", "±5.00"},
      {0.125, 2, "0.13", "±0.13"},
      {1.005, 2, "1.00", "±1.00"},
      {-0.00001, 4, "-0.0000", "±0.0000"},
      {-0.0, 4, "0.0000", "±0.0000"},
      {-0.2, 4, "-0.2000", "±0.2000"},
      {0.05, 3, "0.050", "±0.050"},
      {NumberOrNA(1.25), 1, "1.3", "±1.3"},
      {NumberOrNA::na(), 4, "NA", "NA"},
      {std::optional<double>(), 4, "NA", "NA"},
      {ReportValue(), 4, "NA", "NA"},
      {"NA", 4, "NA", "NA"},
      {" NA ", 4, "NA", "NA"},
      {"", 4, "NA", "NA"},
      {"abc", 4, "NA", "NA"},
      {"1.2.3", 4, "NA", "NA"},
      {"1e", 4, "NA", "NA"},
      {"0x10", 4, "NA", "NA"},
      {"1e999", 4, "NA", "NA"},
      {"Infinity", 4, "NA", "NA"},
      {std::nan(""), 4, "NA", "NA"},
      {kInf, 4, "NA", "NA"},
      {-kInf, 4, "NA", "NA"},
      {OtherValue{"true"}, 4, "NA", "NA"},
  };
  // Each expected text doubles as the failure message, naming the case that failed.
  for (const auto& c : cases) {
    EXPECT_EQ(formatReportNumber(c.value, c.digits), c.number) << c.number;
    EXPECT_EQ(formatTolerance(c.value, c.digits), c.tolerance) << c.tolerance;
  }
  EXPECT_EQ(formatReportNumber(1.0), "1.0000");  // four decimals unless told otherwise
  EXPECT_EQ(formatTolerance(0.1), "±0.1000");
}

// Only an absent value stays nullopt; the text "NA", NA itself and an infinity all become
// NumberOrNA::na().
TEST(ReportNumbers, ToReportNumberKeepsAbsentApartFromNA) {
  EXPECT_EQ(toReportNumber(ReportValue()), std::nullopt);
  EXPECT_EQ(toReportNumber(std::optional<double>()), std::nullopt);
  EXPECT_EQ(toReportNumber("NA"), NumberOrNA::na());
  EXPECT_EQ(toReportNumber(NumberOrNA::na()), NumberOrNA::na());
  EXPECT_EQ(toReportNumber(" -2.5e1 "), NumberOrNA(-25.0));
  EXPECT_EQ(toReportNumber(kInf), NumberOrNA::na());
}

TEST(ReportTexts, TextOrDashAndDirection) {
  // Only an absent value or an empty text becomes the em dash; a single space is kept, and doubles
  // print in shortest round-trip form.
  EXPECT_EQ(textOrDash(ReportValue()), "—");
  EXPECT_EQ(textOrDash(""), "—");
  EXPECT_EQ(textOrDash(" "), " ");
  EXPECT_EQ(textOrDash(3.0), "3");
  EXPECT_EQ(textOrDash(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(textOrDash("A-12"), "A-12");

  // Only the sign counts: any positive gives "+1", any negative "-1", and zero of either sign, NaN
  // or no value give the dash.
  const std::pair<std::optional<double>, const char*> directions[] = {
      {1.0, "+1"}, {-1.0, "-1"}, {2.5, "+1"},         {-0.3, "-1"},
      {0.0, "—"},  {-0.0, "—"},  {std::nan(""), "—"}, {std::nullopt, "—"},
  };
  for (const auto& [direction, expected] : directions) {
    EXPECT_EQ(formatDirection(direction), expected);
  }
}

}  // namespace
}  // namespace quorvel
