#pragma once

#include <optional>

namespace quorvel {

// A finite number or "NA" (not available). "NA" is never read as zero.
class NumberOrNA {
 public:
  NumberOrNA(double v) : value_(v) {}  // NOLINT(google-explicit-constructor): reads like the number
  static NumberOrNA na() { return NumberOrNA(); }

  bool isNA() const { return !value_.has_value(); }
  double value() const { return *value_; }
  const std::optional<double>& asOptional() const { return value_; }

  bool operator==(const NumberOrNA&) const = default;

 private:
  NumberOrNA() = default;
  std::optional<double> value_;
};

}  // namespace quorvel
