#include "i18n/js_number.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {
namespace {

struct Decimal {
  std::string digits;  // significant digits, no leading or trailing zeros
  int pointPosition;   // value = 0.digits × 10^pointPosition
};

bool readsBack(const std::string& text, double x) {
  return std::strtod(text.c_str(), nullptr) == x;
}

std::string scientific(uint64_t mantissa, int exponent) {
  return std::to_string(mantissa) + "e" + std::to_string(exponent);
}

// The digits of x (finite, > 0) at `precision` + 1 significant digits that read back to x, if any.
// The correctly rounded digits are the closest, so when they miss, nothing of that length reads
// back, except at a power of two: there the interval below x is half as wide as the one above, so
// the neighbour one unit up may still read back.
std::optional<Decimal> roundTripDigits(double x, int precision, bool lopsided) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*e", precision, x);
  const std::string text(buffer);
  const std::size_t e = text.find('e');
  const int exponent = std::atoi(text.c_str() + e + 1);
  std::string digits;
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') digits += text[i];
  }
  const uint64_t mantissa = std::strtoull(digits.c_str(), nullptr, 10);
  const int scale = exponent - precision;
  uint64_t chosen = 0;
  if (readsBack(scientific(mantissa, scale), x)) {
    chosen = mantissa;
  } else if (lopsided && readsBack(scientific(mantissa + 1, scale), x)) {
    chosen = mantissa + 1;
  } else {
    return std::nullopt;
  }
  std::string chosenDigits = std::to_string(chosen);
  const int pointPosition = scale + static_cast<int>(chosenDigits.size());
  while (chosenDigits.size() > 1 && chosenDigits.back() == '0') chosenDigits.pop_back();
  return Decimal{chosenDigits, pointPosition};
}

// Shortest decimal digits that read back to x (x finite and > 0). Whether some decimal of a
// given length reads back only turns from no to yes as the length grows, so the shortest length
// is found by bisection; 17 significant digits always read back.
Decimal shortestDecimal(double x) {
  int low = 0;    // precision that may fail
  int high = 16;  // precision known to read back
  int binaryExponent = 0;
  const bool lopsided = std::frexp(x, &binaryExponent) == 0.5;
  std::optional<Decimal> best = roundTripDigits(x, high, lopsided);
  while (low < high) {
    const int middle = (low + high) / 2;
    if (std::optional<Decimal> candidate = roundTripDigits(x, middle, lopsided)) {
      best = std::move(candidate);
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return *best;
}

// The exact decimal expansion of |x| with all fractional digits, as "int.frac".
std::string exactExpansion(double magnitude) {
  int binaryExponent = 0;
  std::frexp(magnitude, &binaryExponent);
  int fractionDigits = 53 - binaryExponent;
  if (fractionDigits < 0) fractionDigits = 0;
  if (fractionDigits > 1100) fractionDigits = 1100;
  std::vector<char> buffer(fractionDigits + 64);
  std::snprintf(buffer.data(), buffer.size(), "%.*f", fractionDigits, magnitude);
  return std::string(buffer.data());
}

}  // namespace

std::string jsNumberText(double x) {
  if (std::isnan(x)) return "NaN";
  if (x == 0) return "0";
  if (std::isinf(x)) return x > 0 ? "Infinity" : "-Infinity";
  if (x < 0) return "-" + jsNumberText(-x);
  // Whole numbers below 2^53 are their own shortest digits: every shorter decimal is another
  // whole number, at least one unit away.
  if (x < 9007199254740992.0 && x == std::floor(x)) {
    return std::to_string(static_cast<uint64_t>(x));
  }

  const Decimal d = shortestDecimal(x);
  const int k = static_cast<int>(d.digits.size());
  const int n = d.pointPosition;
  if (k <= n && n <= 21) return d.digits + std::string(n - k, '0');
  if (0 < n && n <= 21) return d.digits.substr(0, n) + "." + d.digits.substr(n);
  if (-6 < n && n <= 0) return "0." + std::string(-n, '0') + d.digits;

  const int exponent = n - 1;
  std::string text = d.digits.substr(0, 1);
  if (k > 1) text += "." + d.digits.substr(1);
  text += exponent >= 0 ? "e+" : "e-";
  text += std::to_string(std::abs(exponent));
  return text;
}

std::string jsFixedText(double x, int digits) {
  if (std::isnan(x)) return "NaN";
  if (std::fabs(x) >= 1e21) return jsNumberText(x);

  const bool negative = x < 0;
  // Far below half a unit of the last digit: zeros, and no need for the long exact expansion.
  if (std::fabs(x) < std::pow(10.0, -digits - 1)) {
    std::string zeros = digits > 0 ? "0." + std::string(digits, '0') : "0";
    return negative ? "-" + zeros : zeros;
  }
  std::string exact = exactExpansion(std::fabs(x));
  const std::size_t point = exact.find('.');
  std::string integerPart = point == std::string::npos ? exact : exact.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : exact.substr(point + 1);
  if (fraction.size() < static_cast<std::size_t>(digits) + 1) {
    fraction.append(digits + 1 - fraction.size(), '0');
  }

  // Keep `digits` fraction digits; the exact value makes a tie visible, and a tie rounds up.
  std::string kept = integerPart + fraction.substr(0, digits);
  if (fraction[digits] >= '5') {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i < 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[i];
    }
  }
  const std::size_t integerLength = kept.size() - digits;
  std::string text = kept.substr(0, integerLength);
  if (digits > 0) text += "." + kept.substr(integerLength);
  return negative ? "-" + text : text;
}

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isDecimalNotation(std::string_view text) {
  std::size_t i = 0;
  const auto digitsFrom = [&] {
    const std::size_t start = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t mantissaDigits = digitsFrom();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissaDigits += digitsFrom();
  }
  if (mantissaDigits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digitsFrom() == 0) return false;
  }
  return i == text.size();
}

}  // namespace

std::optional<double> readDecimalText(std::string_view text) {
  if (!isDecimalNotation(text)) return std::nullopt;
  return std::strtod(std::string(text).c_str(), nullptr);
}

}  // namespace quorvel
