#include "model/limit_value.hpp"

#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/js_number.hpp"
#include "i18n/js_whitespace.hpp"

namespace quorvel {
namespace {

int digitValue(char c) {
  if (std::isdigit(static_cast<unsigned char>(c))) return c - '0';
  if (std::isxdigit(static_cast<unsigned char>(c))) return std::tolower(c) - 'a' + 10;
  return 99;
}

// 0x, 0b or 0o and digits of that base (no sign), rounded to the nearest double (ties to even)
// as JavaScript's Number() does, also beyond 2^53. Every base is a power of two, so the value
// is read as a string of bits.
std::optional<double> readPrefixedInteger(std::string_view text) {
  if (text.size() < 3 || text[0] != '0') return std::nullopt;
  const char prefix = static_cast<char>(std::tolower(text[1]));
  const int bitsPerDigit = prefix == 'x' ? 4 : prefix == 'b' ? 1 : prefix == 'o' ? 3 : 0;
  if (bitsPerDigit == 0) return std::nullopt;
  std::string bits;
  for (char c : text.substr(2)) {
    const int digit = digitValue(c);
    if (digit >= (1 << bitsPerDigit)) return std::nullopt;
    for (int bit = bitsPerDigit - 1; bit >= 0; --bit) {
      const char b = ((digit >> bit) & 1) ? '1' : '0';
      if (b == '1' || !bits.empty()) bits += b;  // leading zeros carry no value
    }
  }
  constexpr std::size_t kMantissaBits = 53;
  if (bits.size() <= kMantissaBits) {
    double value = 0;
    for (char b : bits) value = value * 2 + (b - '0');
    return value;
  }
  double mantissa = 0;
  for (std::size_t i = 0; i < kMantissaBits; ++i) mantissa = mantissa * 2 + (bits[i] - '0');
  const bool roundBit = bits[kMantissaBits] == '1';
  const bool sticky = bits.find('1', kMantissaBits + 1) != std::string::npos;
  const bool odd = bits[kMantissaBits - 1] == '1';
  if (roundBit && (sticky || odd)) mantissa += 1;
  return std::ldexp(mantissa, static_cast<int>(bits.size() - kMantissaBits));
}

}  // namespace

std::optional<double> toNumberValue(const Json& value) {
  if (value.is_number()) {
    const double number = value.get<double>();
    return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
  }
  if (!value.is_string()) return std::nullopt;

  const std::string_view text = trimJsWhitespace(value.get_ref<const std::string&>());
  std::optional<double> number = readPrefixedInteger(text);
  if (!number) number = readDecimalText(text);
  if (number && std::isfinite(*number)) return number;
  return std::nullopt;
}

NumberOrNA toLimitValue(const Json& value) {
  const std::optional<double> number = toNumberValue(value);
  return number ? NumberOrNA(*number) : NumberOrNA::na();
}

}  // namespace quorvel
