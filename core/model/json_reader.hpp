#pragma once

// The core's JSON reader: it accepts exactly the texts that JavaScript's JSON.parse accepts (a
// leading UTF-8 byte-order mark aside, which it skips) and reads them as JSON.parse does, in time
// linear in the text and without recursion.

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/json.hpp"

namespace quorvel {

// The deepest nesting of lists and objects that is read; deeper texts are refused before any
// recursive code (copies, the writer) meets them.
inline constexpr std::size_t kMaxJsonDepth = 256;

// A text that is not JSON: what is wrong and where ("unexpected character '}' at line 3,
// column 7"), lines and columns counted from 1, columns in characters.
struct JsonSyntaxError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A text nested deeper than kMaxJsonDepth.
struct JsonDepthError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A text holding more values than the caller allows.
struct JsonSizeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The value of `text`, as JSON.parse reads it:
// - only blanks, tabs, line feeds and carriage returns around tokens; anything after the value,
//   a NUL byte included, is an error;
// - a number too large for a double is Infinity (or -Infinity), "-0" is -0; other whole numbers
//   that fit 64 bits are kept as integers;
// - a member name that repeats keeps its first place and its last value;
// - texts are made well-formed: a lone surrogate escape ("\ud800") and invalid UTF-8 become
//   U+FFFD, as String.prototype.toWellFormed and TextDecoder do.
// Reading stops with JsonSizeError at the value after the first `maxValues` (every text, number,
// word, list and object counts), so that a short text of many small values cannot take
// unbounded memory. Throws JsonSyntaxError, JsonDepthError or JsonSizeError.
Json readJson(std::string_view text,
              std::size_t maxValues = std::numeric_limits<std::size_t>::max());

}  // namespace quorvel
