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
  JsonSyntaxError(const std::string& message, std::size_t line, std::size_t column)
      : std::runtime_error(message), line(line), column(column) {}
  std::size_t line;
  std::size_t column;
};

// A text nested deeper than kMaxJsonDepth.
struct JsonDepthError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A text holding more values than the caller allows.
struct JsonSizeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Follows a text's lists and objects while it is read, so that a reader can refuse a text by what
// it holds as soon as it holds too much, and leave out what it has no use for. Each list and
// object gets the tag that `opened` returns for it; its own calls may throw to stop the reading.
class JsonReadWatch {
 public:
  // The tag of the container around the text's value.
  static constexpr int kDocument = -1;
  // The tag of a list or object that is read (its values count and its syntax is checked) but
  // kept empty; the watch hears nothing of what it holds.
  static constexpr int kDropped = -2;

  virtual ~JsonReadWatch() = default;
  // A list or object begins inside the container tagged `outer`, under the member name `key` (""
  // inside a list and for the text's value); the result is its tag.
  virtual int opened(int outer, std::string_view key, bool isList) = 0;
  // A value goes into the container tagged `tag`: at the end of a list, or under `key` of an
  // object (where it replaces the member's earlier value when the name repeats, as in JSON.parse).
  virtual void placed(int tag, std::string_view key) = 0;
};

// How a number beyond the doubles reads: as ±Infinity, as JSON.parse reads it, or as the text of
// its literal ("1e309"), for a reader that keeps what a number it cannot hold was written as.
enum class JsonOverflow { kInfinity, kText };

// The value of `text`, as JSON.parse reads it:
// - only blanks, tabs, line feeds and carriage returns around tokens; anything after the value,
//   a NUL byte included, is an error;
// - a number too large for a double is Infinity (or -Infinity; its literal's text with
//   JsonOverflow::kText), "-0" is -0; other whole numbers that fit 64 bits are kept as integers;
// - a member name that repeats keeps its first place and its last value;
// - texts are made well-formed: a lone surrogate escape ("\ud800") and invalid UTF-8 become
//   U+FFFD, as String.prototype.toWellFormed and TextDecoder do.
// Reading stops with JsonSizeError at the value after the first `maxValues` (every text, number,
// word, list and object counts), so that a short text of many small values cannot take
// unbounded memory. Throws JsonSyntaxError, JsonDepthError or JsonSizeError.
// `watch`, when given, is told of every list, object and value as it is read.
Json readJson(std::string_view text,
              std::size_t maxValues = std::numeric_limits<std::size_t>::max(),
              JsonReadWatch* watch = nullptr, JsonOverflow overflow = JsonOverflow::kInfinity);

// Reads `text` as readJson does, with the same faults and the same calls of the watch, but keeps
// nothing: a pass that refuses a text by what it holds before any of it is built.
void scanJson(std::string_view text, std::size_t maxValues, JsonReadWatch* watch);

}  // namespace quorvel
