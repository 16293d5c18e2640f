/*
 * Whole finite values are written by jsNumberText; every other value, NaN and the infinities
 * included, goes to jsFixedText with 3 decimals.
 */
#include "visuals/visual_numbers.hpp"

#include <cmath>

#include "i18n/js_number.hpp"

namespace quorvel {

std::string formatDiagramNumber(double value) {
  if (std::isfinite(value) && value == std::trunc(value)) return jsNumberText(value);
  return jsFixedText(value, 3);
}

}  // namespace quorvel
