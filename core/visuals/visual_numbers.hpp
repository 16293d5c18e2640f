#pragma once

#include <string>

namespace quorvel {

/// A number as the chain diagram labels it: a whole value as its digits without a decimal point
/// (negative zero as "0"), any other with exactly 3 decimals, a tie away from zero, a negative
/// value with a hyphen-minus also when it rounds to zero.
std::string formatDiagramNumber(double value);

/// The distribution chart writes its limit and mean labels the same way.
inline std::string formatChartNumber(double value) {
  return formatDiagramNumber(value);
}

}  // namespace quorvel
