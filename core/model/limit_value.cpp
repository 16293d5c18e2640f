#include "model/limit_value.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {
namespace {

std::string_view trimmed(std::string_view text) {
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool allDigits(std::string_view text, int base) {
  if (text.empty()) return false;
  for (char c : text) {
    const int digit = std::isdigit(static_cast<unsigned char>(c))    ? c - '0'
                      : std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(c) - 'a' + 10
                                                                     : 99;
    if (digit >= base) return false;
  }
  return true;
}

std::optional<double> readPrefixedInteger(std::string_view text) {
  if (text.size() < 3 || text[0] != '0') return std::nullopt;
  const char prefix = static_cast<char>(std::tolower(text[1]));
  const int base = prefix == 'x' ? 16 : prefix == 'b' ? 2 : prefix == 'o' ? 8 : 0;
  if (base == 0 || !allDigits(text.substr(2), base)) return std::nullopt;
  double value = 0;
  for (char c : text.substr(2)) {
    const int digit =
        std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
    value = value * base + digit;
  }
  return value;
}

// Decimal notation: optional sign, digits with an optional fraction (either part may be empty,
// not both), optional exponent.
bool isDecimal(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  }
  return i == text.size();
}

}  // namespace

NumberOrNA toLimitValue(const Json& value) {
  if (value.is_number()) {
    const double number = value.get<double>();
    return std::isfinite(number) ? NumberOrNA(number) : NumberOrNA::na();
  }
  if (!value.is_string()) return NumberOrNA::na();

  const std::string_view text = trimmed(value.get_ref<const std::string&>());
  if (text.empty() || text == "NA") return NumberOrNA::na();
  std::optional<double> number = readPrefixedInteger(text);
  if (!number && isDecimal(text)) number = std::strtod(std::string(text).c_str(), nullptr);
  if (number && std::isfinite(*number)) return *number;
  return NumberOrNA::na();
}

}  // namespace quorvel
