#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "visuals/js_exp.hpp"

namespace quorvel {
namespace {

std::uint64_t bitsOf(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

// Bit patterns of what V8 gives for Math.exp(x). The first rows are arguments the chart's curve
// meets where the C library's exp rounds the other way.
TEST(JsExp, MatchesTheJavaScriptEngineToTheLastBit) {
  struct Case {
    double x;
    std::uint64_t bits;
  };
  const Case cases[] = {
      {-0.0034362050000000003, 0x3fefe3e61f69d94f},
      {-0.004418, 0x3fefdbe3381eeda2},
      {-0.00905858, 0x3fefb62090c650b2},
      {-0.01146098, 0x3fefa2a5cafb91d2},
      {1, 0x4005bf0a8b145769},
      {-1, 0x3fd78b56362cef38},
      {0.5, 0x3ffa61298e1e069c},
      {-0.5, 0x3fe368b2fc6f960a},
      {-8, 0x3f35fc21041027ad},
      {-12.5, 0x3ecf42ed3f68e690},
      {-50.5, 0x3b61ad9f47f3722a},
      {0.3465735902799726, 0x3ff6a09e667f3bcc},  // just below ln2 / 2: no reduction
      {1.0397207708399179, 0x4006a09e667f3bcc},  // 1.5 ln2: the general reduction
      {100, 0x48f3494a9b171bf5},
      {-100, 0x36ea8c1f14e2af5d},
      {709.7, 0x7fed75ae7a50ee14},
      {-700, 0x00d14f2b0fb9307f},
      {-740, 0x0000000000000055},  // a subnormal result
      {1e-10, 0x3ff000000006df38},
      {-3.7252902984619136e-9, 0x3feffffffe000000},  // below 2^-28: 1 + x
  };
  for (const Case& c : cases) EXPECT_EQ(bitsOf(jsExp(c.x)), c.bits) << c.x;
}

TEST(JsExp, EdgesOfTheRange) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(jsExp(0), 1);
  EXPECT_EQ(jsExp(-0.0), 1);
  EXPECT_EQ(jsExp(inf), inf);
  EXPECT_EQ(jsExp(-inf), 0);
  EXPECT_EQ(jsExp(710), inf);
  EXPECT_EQ(jsExp(-746), 0);
  EXPECT_TRUE(std::isnan(jsExp(std::nan(""))));
}

}  // namespace
}  // namespace quorvel
