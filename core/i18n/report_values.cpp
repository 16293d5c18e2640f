/*
 * Turns the loosely typed ReportValue into report text. toReportNumber visits the variant to give
 * absent, a finite number or NA, and the number and tolerance formatters build on it, while
 * textOrDash and formatDirection print texts and signs directly.
 */
#include "i18n/report_values.hpp"

#include <cmath>
#include <string_view>

#include "i18n/js_number.hpp"
#include "i18n/js_whitespace.hpp"

namespace quorvel {
namespace {

// NaN and both infinities become NA, so no formatter ever prints them.
NumberOrNA finiteOrNA(double number) {
  return std::isfinite(number) ? NumberOrNA(number) : NumberOrNA::na();
}

// After trimming, the exact text NA and any text that does not read as a finite decimal give NA;
// for example " 1.5 " gives 1.5.
NumberOrNA textAsNumber(std::string_view raw) {
  const std::string_view text = trimJsWhitespace(raw);
  if (text == "NA") return NumberOrNA::na();
  const std::optional<double> number = readDecimalText(text);
  return number ? finiteOrNA(*number) : NumberOrNA::na();
}

struct ToReportNumber {
  // Absent stays nullopt, distinct from NA, while booleans and objects count as NA.
  std::optional<NumberOrNA> operator()(std::monostate) const { return std::nullopt; }
  std::optional<NumberOrNA> operator()(double number) const { return finiteOrNA(number); }
  std::optional<NumberOrNA> operator()(const std::string& text) const { return textAsNumber(text); }
  std::optional<NumberOrNA> operator()(const OtherValue&) const { return NumberOrNA::na(); }
};

struct AsText {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(double number) const { return jsNumberText(number); }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(const OtherValue& other) const { return other.text; }
};

}  // namespace

ReportValue::ReportValue(const NumberOrNA& value) {
  if (value.isNA()) {
    // NA is stored as the text NA, which toReportNumber reads back as NA.
    value_ = std::string("NA");
  } else {
    value_ = value.value();
  }
}

ReportValue::ReportValue(const std::optional<double>& value) {
  if (value) value_ = *value;
}

std::optional<NumberOrNA> toReportNumber(const ReportValue& value) {
  return std::visit(ToReportNumber{}, value.kinds());
}

std::string formatReportNumber(const ReportValue& value, int digits) {
  const std::optional<NumberOrNA> number = toReportNumber(value);
  if (!number || number->isNA()) return "NA";
  return jsFixedText(number->value(), digits);
}

std::string formatTolerance(const ReportValue& value, int digits) {
  const std::optional<NumberOrNA> number = toReportNumber(value);
  if (!number || number->isNA()) return "NA";
  // The sign is dropped: -0.05 with four digits prints ±0.0500.
  return "±" + jsFixedText(std::fabs(number->value()), digits);
}

std::string textOrDash(const ReportValue& value) {
  const auto* text = std::get_if<std::string>(&value.kinds());
  // A text of only spaces is not empty and prints as written.
  if (std::holds_alternative<std::monostate>(value.kinds()) || (text && text->empty())) return "—";
  return std::visit(AsText{}, value.kinds());
}

std::string formatDirection(std::optional<double> direction) {
  if (direction && *direction > 0) return "+1";
  if (direction && *direction < 0) return "-1";
  return "—";
}

}  // namespace quorvel
