#pragma once

#include "engine/number_or_na.hpp"
#include "model/json.hpp"

namespace quorvel {

// A specification limit from any value: a finite number, or a text that reads in full as one
// (decimal, or an integer with 0x, 0b or 0o), stays a number; everything else is "NA".
NumberOrNA toLimitValue(const Json& value);

}  // namespace quorvel
