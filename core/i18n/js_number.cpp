#include "i18n/js_number.hpp"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace quorvel {
namespace {

struct Decimal {
  char digits[20];    // significant digits, no leading or trailing zeros; at most 17
  int count;          // how many
  int pointPosition;  // value = 0.digits × 10^pointPosition
};

// Shortest decimal digits that read back to x (finite, > 0), straight from the Dragonbox search
// that {fmt} formats with (an internal of {fmt} 9): a significand and a power of ten. Writing them
// out with "{}" and reading that layout back took twice as long.
Decimal shortestDecimal(double x) {
  const auto shortest = fmt::detail::dragonbox::to_decimal(x);
  std::uint64_t significand = shortest.significand;
  int exponent = shortest.exponent;
  // Only some of its paths drop the significand's trailing zeros.
  while (significand % 10 == 0) {
    significand /= 10;
    ++exponent;
  }
  Decimal decimal{};
  char* const end = fmt::format_to(decimal.digits, FMT_COMPILE("{}"), significand);
  decimal.count = static_cast<int>(end - decimal.digits);
  decimal.pointPosition = decimal.count + exponent;
  return decimal;
}

// Appends to a text being built in a fixed buffer; number texts are short (at most 25 bytes).
class ShortText {
 public:
  void add(char c) { buffer_[size_++] = c; }
  void add(const char* text, int count) {
    std::memcpy(buffer_ + size_, text, static_cast<std::size_t>(count));
    size_ += count;
  }
  void addZeros(int count) {
    std::memset(buffer_ + size_, '0', static_cast<std::size_t>(count));
    size_ += count;
  }
  void appendTo(std::string& out) const { out.append(buffer_, static_cast<std::size_t>(size_)); }

 private:
  char buffer_[48];
  int size_ = 0;
};

// Whether x × 10^digits lies exactly halfway between two integers (x finite, > 0). With x = m·2^e
// and m odd, x × 2 × 10^digits = m·5^digits·2^(e + digits + 1) is an odd integer exactly when
// e = −(digits + 1).
bool isFixedTie(double x, int digits) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &x, sizeof bits);  // this toolchain's library has no std::bit_cast
  const int biased = static_cast<int>(bits >> 52);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = biased == 0 ? -1074 : biased - 1075;
  if (biased != 0) mantissa |= std::uint64_t{1} << 52;
  exponent += std::countr_zero(mantissa);
  return exponent == -(digits + 1);
}

// Adds one unit in the last place to a decimal text of digits with at most one point.
void incrementLastDigit(std::string& text) {
  int i = static_cast<int>(text.size()) - 1;
  for (; i >= 0; --i) {
    if (text[i] == '.') continue;
    if (text[i] != '9') {
      ++text[i];
      return;
    }
    text[i] = '0';
  }
  text.insert(text.begin(), '1');
}

}  // namespace

std::string jsNumberText(double x) {
  std::string text;
  appendJsNumberText(text, x);
  return text;
}

void appendJsNumberText(std::string& out, double x) {
  if (std::isnan(x)) {
    out += "NaN";
    return;
  }
  if (x == 0) {
    out += '0';
    return;
  }
  if (std::isinf(x)) {
    out += x > 0 ? "Infinity" : "-Infinity";
    return;
  }

  // Whole numbers below 2^53 are their own shortest digits: every shorter decimal is another
  // whole number, at least one unit away. Most coordinates of a drawing are whole.
  if (std::fabs(x) < 9007199254740992.0 && x == std::trunc(x)) {
    char digits[24];
    char* const end = fmt::format_to(digits, FMT_COMPILE("{}"), static_cast<std::int64_t>(x));
    out.append(digits, static_cast<std::size_t>(end - digits));
    return;
  }

  ShortText text;
  if (x < 0) text.add('-');
  const Decimal d = shortestDecimal(std::fabs(x));
  const int k = d.count;
  const int n = d.pointPosition;
  if (k <= n && n <= 21) {
    text.add(d.digits, k);
    text.addZeros(n - k);
  } else if (0 < n && n <= 21) {
    text.add(d.digits, n);
    text.add('.');
    text.add(d.digits + n, k - n);
  } else if (-6 < n && n <= 0) {
    text.add("0.", 2);
    text.addZeros(-n);
    text.add(d.digits, k);
  } else {
    text.add(d.digits[0]);
    if (k > 1) {
      text.add('.');
      text.add(d.digits + 1, k - 1);
    }
    const int exponent = n - 1;
    text.add(exponent >= 0 ? "e+" : "e-", 2);
    char exponentDigits[8];
    const char* const exponentEnd =
        fmt::format_to(exponentDigits, FMT_COMPILE("{}"), std::abs(exponent));
    text.add(exponentDigits, static_cast<int>(exponentEnd - exponentDigits));
  }
  text.appendTo(out);
}

std::string jsFixedText(double x, int digits) {
  if (std::isnan(x)) return "NaN";
  if (std::fabs(x) >= 1e21) return jsNumberText(x);

  const bool negative = x < 0;
  const double magnitude = std::fabs(x);
  // {fmt} rounds the exact binary value correctly but breaks a tie towards an even digit, where
  // toFixed goes away from zero. A tie has exactly digits + 1 decimals, the last a 5: write those
  // exactly, drop the 5 and round up by hand.
  std::string text;
  if (magnitude != 0 && isFixedTie(magnitude, digits)) {
    text = fmt::format(FMT_STRING("{:.{}f}"), magnitude, digits + 1);
    text.pop_back();
    if (text.back() == '.') text.pop_back();
    incrementLastDigit(text);
  } else {
    text = fmt::format(FMT_STRING("{:.{}f}"), magnitude, digits);
  }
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
