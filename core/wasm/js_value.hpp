#pragma once

// The one place where JavaScript values become documents and back. Numbers cross as numbers, so
// an infinite σ stays Infinity.

#include <emscripten/val.h>

#include <string>

#include "model/json.hpp"

namespace quorvel::wasm {

// A plain JavaScript value as a document: members that are undefined or functions are left out,
// as JSON.stringify does; numbers, Infinity included, keep their value. A value that refers to
// itself throws JSON.stringify's TypeError.
Json fromJs(const emscripten::val& value);
emscripten::val toJs(const Json& value);

// A Uint8Array of UTF-8 text (see marshal.js) as a string.
std::string utf8Bytes(const emscripten::val& bytes);

// A JavaScript string as UTF-8, well-formed: a lone surrogate becomes U+FFFD.
std::string utf8Text(const emscripten::val& text);

}  // namespace quorvel::wasm
