#include "wasm/crossing.hpp"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <exception>
#include <stdexcept>
#include <utility>

// Runs while the module starts, before the page sees it: the layouts cross as JSON text once.
EM_JS(void, defineCrossingLayout, (const char* name, int id, const char* layout), {
  var crossings = Module['__crossings'] || (Module['__crossings'] = {});
  var entry = JSON.parse(UTF8ToString(layout));
  entry.id = id;
  crossings[UTF8ToString(name)] = Object.freeze(entry);
});

namespace quorvel::wasm::crossing {
namespace {

std::vector<Layout>& layouts() {
  static std::vector<Layout> all;
  return all;
}

// The buffers of the call in progress: every call is synchronous, so one pair serves them all.
std::vector<double>& inputValues() {
  static std::vector<double> values;
  return values;
}

std::vector<double>& outputValues() {
  static std::vector<double> values;
  return values;
}

}  // namespace

void publish(Layout layout) {
  const int id = static_cast<int>(layouts().size());
  const std::string text = Json{{"input", layout.input}, {"output", layout.output}}.dump();
  defineCrossingLayout(std::string(layout.name).c_str(), id, text.c_str());
  layouts().push_back(std::move(layout));
}

namespace {

double* reserveInput(std::size_t count) {
  std::vector<double>& values = inputValues();
  values.resize(count);
  return values.data();
}

const double* run(int id) {
  std::vector<double>& result = outputValues();
  result.clear();
  result.reserve(1);  // so that even an empty result has an address
  try {
    if (id < 0 || static_cast<std::size_t>(id) >= layouts().size()) return nullptr;
    Input input(inputValues());
    Output output(result);
    layouts()[static_cast<std::size_t>(id)].run(input, output);
    return input.finished() ? result.data() : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace
}  // namespace quorvel::wasm::crossing

extern "C" {

// Room for the next call's values; marshal.js writes them straight into the module's memory.
EMSCRIPTEN_KEEPALIVE double* quorvel_crossing_input(std::size_t count) {
  return quorvel::wasm::crossing::reserveInput(count);
}

// Runs crossing `id` on the values written: its result, or null when the values do not fit the
// layout (marshal.js then throws).
EMSCRIPTEN_KEEPALIVE const double* quorvel_crossing_run(int id) {
  return quorvel::wasm::crossing::run(id);
}

}  // extern "C"
