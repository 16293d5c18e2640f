#pragma once

// The one place where JavaScript values become documents and back. Numbers cross as numbers, so
// an infinite σ stays Infinity.

#include <emscripten/val.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "model/json.hpp"

namespace quorvel::wasm {

// A bad argument from the page; guarded() turns it into a JavaScript TypeError.
struct ArgumentError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// A plain JavaScript value as a document: members that are undefined or functions are left out,
// as JSON.stringify does; numbers, Infinity included, keep their value. A value that refers to
// itself throws JSON.stringify's TypeError.
Json fromJs(const emscripten::val& value);
emscripten::val toJs(const Json& value);

// A Uint8Array of UTF-8 text (see marshal.js) as a string.
std::string utf8Bytes(const emscripten::val& bytes);

// Runs an exported function's body. A C++ exception becomes a JavaScript TypeError, thrown only
// after every C++ object of the body is destroyed, so the module stays usable.
template <typename Body>
emscripten::val guarded(Body&& body) {
  static std::string message;
  try {
    return body();
  } catch (const std::exception& error) {
    message = error.what();
  }
  emscripten::val::global("TypeError").new_(emscripten::val(message)).throw_();
}

// The argument must be a plain object (not null, not a list); else ArgumentError naming the
// function and the parameter.
Json objectArgument(const emscripten::val& value, const char* function, const char* parameter);
bool isPlainObject(const emscripten::val& value);

// A number argument, or missing for undefined, null or anything that is not a number.
std::optional<double> numberArgument(const emscripten::val& value);

}  // namespace quorvel::wasm
