#include "i18n/js_number.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quorvel {
namespace {

// Expected texts are what V8 prints for String(x) and x.toFixed(d).
struct NumberCase {
  double x;
  const char* expected;
};

TEST(JsNumberText, WritesShortestRoundTripInJavaScriptNotation) {
  const double inf = std::numeric_limits<double>::infinity();
  const NumberCase cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1"},
      {-1.5, "-1.5"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3.0, "0.3333333333333333"},
      {123456789012345680000.0, "123456789012345680000"},
      {1e21, "1e+21"},
      {1.5e21, "1.5e+21"},
      {1e-6, "0.000001"},
      {1e-7, "1e-7"},
      {1.2345e-7, "1.2345e-7"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
      {9007199254740993.0, "9007199254740992"},
      {2.0 / 3.0, "0.6666666666666666"},
      {100.0, "100"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
      {std::nan(""), "NaN"},
  };
  for (const auto& c : cases) EXPECT_EQ(jsNumberText(c.x), c.expected) << c.expected;
}

struct FixedCase {
  double x;
  int digits;
  const char* expected;
};

TEST(JsFixedText, RoundsTheExactBinaryValueTiesAwayFromZero) {
  const FixedCase cases[] = {
      {0.125, 2, "0.13"},    // exact tie
      {-0.125, 2, "-0.13"},  // tie away from zero
      {1.005, 2, "1.00"},    // stored just below the tie
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.5, 0, "1"},
      {9.5, 0, "10"},            // a tie that carries into a new digit
      {0.0625, 3, "0.063"},      // a tie far right of the point
      {-99.9995, 3, "-99.999"},  // not a tie: stored below
      {-0.0001, 2, "-0.00"},     // keeps the sign of a negative that rounds to zero
      {-0.00001, 4, "-0.0000"},
      {-0.0, 2, "0.00"},
      {2.0, 4, "2.0000"},
      {9.995, 2, "9.99"},    // stored below
      {9.9951, 2, "10.00"},  // carries into the integer part
      {999.9999, 2, "1000.00"},
      {1e20, 2, "100000000000000000000.00"},
      {1e21, 2, "1e+21"},
      {-1.5e21, 3, "-1.5e+21"},
      {5e-324, 3, "0.000"},
      {0.1, 20, "0.10000000000000000555"},
      {123.456, 0, "123"},
      {std::nan(""), 2, "NaN"},
      {std::numeric_limits<double>::infinity(), 2, "Infinity"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(jsFixedText(c.x, c.digits), c.expected) << c.x << " " << c.digits;
  }
}

TEST(JsFixedText, HandlesTheWidestDigitCount) {
  const std::string text = jsFixedText(1.0 / 3.0, 100);
  ASSERT_EQ(text.size(), 102u);
  EXPECT_EQ(text.substr(0, 20), "0.333333333333333314");
  EXPECT_EQ(text.substr(56), std::string(46, '0'));  // the exact value ends after 54 decimals
}

}  // namespace
}  // namespace quorvel
