#pragma once

#include <optional>

#include "engine/number_or_na.hpp"
#include "model/json.hpp"

namespace quorvel {

// The number a value from outside holds: a finite number, or a text that reads in full as a
// finite number once trimmed (decimal notation with optional sign, fraction and exponent, or an
// integer with 0x, 0b or 0o); nothing for every other value. Every number field of a record read
// from a file or from web storage is read this way.
std::optional<double> toNumberValue(const Json& value);

// A specification limit from any value: the number toNumberValue reads, else "NA".
NumberOrNA toLimitValue(const Json& value);

}  // namespace quorvel
