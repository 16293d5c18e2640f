#include "visuals/js_exp.hpp"

#include <cstdint>
#include <cstring>

namespace quorvel {
namespace {

std::uint32_t highWord(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return static_cast<std::uint32_t>(bits >> 32);
}

std::uint32_t lowWord(double x) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);
  return static_cast<std::uint32_t>(bits);
}

// 2^k for the exponents the reduction produces (-1021 to 1023).
double powerOfTwo(int k) {
  const std::uint64_t bits = static_cast<std::uint64_t>(1023 + k) << 52;
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

constexpr double kOverflowThreshold = 7.09782712893383973096e+02;
constexpr double kUnderflowThreshold = -7.45133219101941108420e+02;
// ln 2 split in two: the high part has trailing zeros so that k × high is exact.
constexpr double kLn2High[2] = {6.93147180369123816490e-01, -6.93147180369123816490e-01};
constexpr double kLn2Low[2] = {1.90821492927058770002e-10, -1.90821492927058770002e-10};
constexpr double kHalf[2] = {0.5, -0.5};
constexpr double kInvLn2 = 1.44269504088896338700e+00;
// Remez coefficients of R(r²) ≈ r·(e^r + 1)/(e^r − 1) − 2 on [0, 0.34658].
constexpr double kP1 = 1.66666666666666019037e-01;
constexpr double kP2 = -2.77777777770155933842e-03;
constexpr double kP3 = 6.61375632143793436117e-05;
constexpr double kP4 = -1.65339022054652515390e-06;
constexpr double kP5 = 4.13813679705723846039e-08;
constexpr double kE = 2.718281828459045;
constexpr double kTwoToMinus1000 = 9.33263618503218878990e-302;
constexpr double kTwoTo1023 = 8.988465674311579539e307;

}  // namespace

double jsExp(double x) {
  std::uint32_t hx = highWord(x);
  const int sign = static_cast<int>(hx >> 31);
  hx &= 0x7fffffff;

  // Non-finite arguments and results out of range.
  if (hx >= 0x40862e42) {
    if (hx >= 0x7ff00000) {
      if (((hx & 0xfffff) | lowWord(x)) != 0) return x + x;  // NaN
      return sign == 0 ? x : 0.0;
    }
    if (x > kOverflowThreshold) return kTwoTo1023 * kTwoTo1023;             // +Infinity
    if (x < kUnderflowThreshold) return kTwoToMinus1000 * kTwoToMinus1000;  // 0
  }

  // Reduce: x = k·ln2 + r with |r| ≤ ln2 / 2, r kept as hi − lo.
  double hi = 0;
  double lo = 0;
  int k = 0;
  if (hx > 0x3fd62e42) {        // |x| > ln2 / 2
    if (hx < 0x3ff0a2b2) {      // and |x| < 1.5 ln2
      if (x == 1.0) return kE;  // the approximation misses e itself by one unit in the last place
      hi = x - kLn2High[sign];
      lo = kLn2Low[sign];
      k = 1 - sign - sign;
    } else {
      k = static_cast<int>(kInvLn2 * x + kHalf[sign]);
      const double t = k;
      hi = x - t * kLn2High[0];
      lo = t * kLn2Low[0];
    }
    x = hi - lo;
  } else if (hx < 0x3e300000) {  // |x| < 2^-28: e^x rounds to 1 + x
    return 1.0 + x;
  }

  const double t = x * x;
  const double c = x - t * (kP1 + t * (kP2 + t * (kP3 + t * (kP4 + t * kP5))));
  if (k == 0) return 1.0 - ((x * c) / (c - 2.0) - x);
  const double y = 1.0 - ((lo - (x * c) / (2.0 - c)) - hi);
  if (k >= -1021) {
    if (k == 1024) return y * 2.0 * kTwoTo1023;
    return y * powerOfTwo(k);
  }
  return y * powerOfTwo(k + 1000) * kTwoToMinus1000;
}

}  // namespace quorvel
