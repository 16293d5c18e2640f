/*
 * Forwards the module's calls to functions of its own script. Each EM_JS function hands its
 * arguments to one script function, and the C++ wrappers turn names, documents and spans into the
 * pointers and lengths those functions take. Values the script builds come back as Emval handles,
 * which the wrappers adopt with take_ownership.
 */
#include "wasm/js_glue.hpp"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <string>

// clang-format off
EM_JS(void, quorvel_define_frozen_constant, (const char* name, const char* json), {
  defineFrozenConstant(UTF8ToString(name), UTF8ToString(json));
});

EM_JS(void, quorvel_define_crossing_layout, (const char* name, int id, const char* layout), {
  defineCrossingLayout(UTF8ToString(name), id, UTF8ToString(layout));
});

EM_JS(emscripten::EM_VAL, quorvel_assembled_markup, (const char* ascii, int asciiLength,
      const char* others, int othersLength, const int* inserts, int insertCount), {
  return Emval.toHandle(assembleMarkup(ascii, asciiLength, others, othersLength, inserts, insertCount));
});
EM_JS(emscripten::EM_VAL, quorvel_assembled_drawing, (const char* text, int textLength,
      const int* shape, int shapeLength), {
  return Emval.toHandle(assembleDrawing(text, textLength, shape, shapeLength));
});
// clang-format on

namespace quorvel::wasm {

void defineFrozenConstant(std::string_view name, const Json& value) {
  // A string_view need not end in a NUL, so the name is copied into a std::string. Both
  // temporaries last until the call returns, so the script reads valid pointers.
  quorvel_define_frozen_constant(std::string(name).c_str(), value.dump().c_str());
}

void defineCrossingLayout(std::string_view name, int id, const Json& layout) {
  quorvel_define_crossing_layout(std::string(name).c_str(), id, layout.dump().c_str());
}

emscripten::val assembledMarkup(std::string_view ascii, std::string_view others,
                                std::span<const int> inserts) {
  // The count passed is of insert pairs, not of ints: six ints cross as 3.
  return emscripten::val::take_ownership(quorvel_assembled_markup(
      ascii.data(), static_cast<int>(ascii.size()), others.data(), static_cast<int>(others.size()),
      inserts.data(), static_cast<int>(inserts.size() / 2)));
}

emscripten::val assembledDrawing(std::string_view text, std::span<const int> shape) {
  return emscripten::val::take_ownership(quorvel_assembled_drawing(
      text.data(), static_cast<int>(text.size()), shape.data(), static_cast<int>(shape.size())));
}

}  // namespace quorvel::wasm
