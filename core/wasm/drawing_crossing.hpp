#pragma once

// Drawings on their way to the page: as markup text, or as a tree of elements that the page
// shows by changing only what differs from what it shows already
// (web/src/visuals/drawing-patch.ts).

#include <emscripten/val.h>

#include <string_view>

#include "visuals/svg_element.hpp"

namespace quorvel::wasm {

// Markup as a JavaScript string.
emscripten::val markupText(std::string_view utf8);

// An element tree as {kinds, bytes, shape} (core/wasm/visuals.d.ts, DrawingTree): its kinds of
// element (a tag and its attribute names), and for each element, in document order (an element,
// then its children), its kind and its count of children in `shape` and its text and attribute
// values in `bytes`, each followed by a NUL, so that no text of the drawing, part codes included,
// can move a piece into another's place; a NUL in a piece is written as U+FFFD. The bytes are ASCII:
// each character beyond ASCII, and U+0001, is written as U+0001, its code point in hexadecimal
// and a semicolon.
emscripten::val drawingTree(const SvgElement& root);

}  // namespace quorvel::wasm
