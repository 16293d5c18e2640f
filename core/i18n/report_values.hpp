#pragma once

// Model values as the reports, the project summary and the results panel print them: fixed
// decimals with "NA" for what is missing, tolerances with "±", directions.

#include <optional>
#include <string>
#include <variant>

#include "engine/number_or_na.hpp"

namespace quorvel {

// A value of any kind the formatters meet: absent, a number, a text, or anything else (a
// boolean, an object), which carries its JavaScript String() text.
struct OtherValue {
  std::string text;
};
class ReportValue {
 public:
  ReportValue() = default;                        // absent
  ReportValue(double number) : value_(number) {}  // NOLINT(google-explicit-constructor)
  ReportValue(int number) : value_(static_cast<double>(number)) {}  // NOLINT
  ReportValue(const NumberOrNA& value);                             // NOLINT
  ReportValue(const std::optional<double>& value);                  // NOLINT
  ReportValue(std::string text) : value_(std::move(text)) {}        // NOLINT
  ReportValue(const char* text) : value_(std::string(text)) {}      // NOLINT
  ReportValue(OtherValue other) : value_(std::move(other)) {}       // NOLINT

  using Kinds = std::variant<std::monostate, double, std::string, OtherValue>;
  const Kinds& kinds() const { return value_; }

 private:
  Kinds value_;
};

// A finite number, "NA", or absent (nullopt). Texts are read in full as decimal numbers after
// trimming; NaN, the infinities and anything unreadable are "NA".
std::optional<NumberOrNA> toReportNumber(const ReportValue& value);

// "NA", or the number with exactly `digits` decimals (0 to 100) as toFixed writes it.
std::string formatReportNumber(const ReportValue& value, int digits = 4);
// "NA", or "±" and the absolute value with `digits` decimals.
std::string formatTolerance(const ReportValue& value, int digits = 4);
// "—" for an absent value or the empty text, else the value as text.
std::string textOrDash(const ReportValue& value);
// "+1" above zero, "-1" below, "—" for zero, NaN or absent.
std::string formatDirection(std::optional<double> direction);

}  // namespace quorvel
