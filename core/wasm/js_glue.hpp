#pragma once

// The module's calls into its own script, marshal.js, that embind cannot make for it: each is an
// EM_JS function of one line (js_glue.cpp) that hands its arguments to a function of the script.
//   - Values published while the module starts: embind's value types may not be registered yet
//     then, so they cross as JSON text.
//   - Markup and element trees handed back straight from the module's memory, which spares the
//     drawings an embind call for every text they return.

#include <emscripten/val.h>

#include <span>
#include <string_view>

#include "model/json.hpp"

namespace quorvel::wasm {

// Module[name] = the value, frozen.
void defineFrozenConstant(std::string_view name, const Json& value);

// Hands crossing.js the layout of crossing `id` (crossing.hpp).
void defineCrossingLayout(std::string_view name, int id, const Json& layout);

// A drawing's markup as a JavaScript string (see markupText in bindings_visuals.cpp): its ASCII
// bytes, the other characters' UTF-8 bytes, and where those go in (pairs of the position in the
// ASCII text and the length in UTF-16 units).
emscripten::val assembledMarkup(std::string_view ascii, std::string_view others,
                                std::span<const int> inserts);

// An element tree (drawing_crossing.hpp) from its text, all ASCII, and its shape.
emscripten::val assembledDrawing(std::string_view text, std::span<const int> shape);

}  // namespace quorvel::wasm
