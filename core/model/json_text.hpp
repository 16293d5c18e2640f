#pragma once

#include <string>

#include "model/json.hpp"

namespace quorvel {

// The text JavaScript's JSON.stringify(value, null, 2) gives: two-space indentation, one member
// or element per line, [] and {} for empty containers, numbers as String(x) writes them
// (non-finite ones as null), strings with only the quote, the backslash and control characters
// escaped, no final line feed.
std::string jsonText(const Json& value);

}  // namespace quorvel
