#include "wasm/crossing.hpp"

#include <emscripten/emscripten.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "wasm/js_glue.hpp"

namespace quorvel::wasm::crossing {
namespace {

std::vector<Layout>& layouts() {
  static std::vector<Layout> all;
  return all;
}

// Call layouts and record lists share one numbering, as crossing.js keeps them.
int nextLayoutId() {
  static int next = 0;
  return next++;
}

// The buffers of the values in progress: every call is synchronous, so one set serves them all.
std::vector<double>& inputValues() {
  static std::vector<double> values;
  return values;
}

std::string& inputTexts() {
  static std::string bytes;
  return bytes;
}

std::vector<double>& outputValues() {
  static std::vector<double> values;
  return values;
}

Input packedInput() {
  return Input(inputValues(), inputTexts());
}

}  // namespace

void publish(Layout layout) {
  const int id = nextLayoutId();
  defineCrossingLayout(layout.name, id, {{"input", layout.input}, {"output", layout.output}});
  layouts().resize(static_cast<std::size_t>(id) + 1);
  layouts()[static_cast<std::size_t>(id)] = std::move(layout);
}

namespace detail {

int publishRecordList(std::string_view name, Json fields) {
  const int id = nextLayoutId();
  defineCrossingLayout(name, id, {{"input", Json::array({{{"each", true}, {"fields", fields}}})}});
  return id;
}

Input packRecords(int id, const emscripten::val& records) {
  static const emscripten::val pack = emscripten::val::module_property("__quorvelPackRecords");
  pack(id, records);
  return packedInput();
}

}  // namespace detail

namespace {

double* reserveInput(std::size_t count) {
  inputTexts().clear();  // until the page reserves room for texts too
  std::vector<double>& values = inputValues();
  values.resize(count);
  return values.data();
}

char* reserveTexts(std::size_t count) {
  std::string& bytes = inputTexts();
  bytes.resize(count);
  return bytes.data();
}

const double* run(int id) {
  std::vector<double>& result = outputValues();
  result.clear();
  result.reserve(1);  // so that even an empty result has an address
  try {
    if (id < 0 || static_cast<std::size_t>(id) >= layouts().size()) return nullptr;
    const Layout& layout = layouts()[static_cast<std::size_t>(id)];
    if (layout.run == nullptr) return nullptr;  // a record list
    Input input = packedInput();
    Output output(result);
    layout.run(input, output);
    return input.finished() ? result.data() : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace
}  // namespace quorvel::wasm::crossing

extern "C" {

// Room for the next values, with no texts; crossing.js writes them straight into the module's
// memory.
EMSCRIPTEN_KEEPALIVE double* quorvel_crossing_input(std::size_t count) {
  return quorvel::wasm::crossing::reserveInput(count);
}

// Room for the text bytes of the values just written; crossing.js writes them after the values.
EMSCRIPTEN_KEEPALIVE char* quorvel_crossing_texts(std::size_t count) {
  return quorvel::wasm::crossing::reserveTexts(count);
}

// Runs call crossing `id` on the values written: its result, or null when the values do not fit
// the layout (crossing.js then throws).
EMSCRIPTEN_KEEPALIVE const double* quorvel_crossing_run(int id) {
  return quorvel::wasm::crossing::run(id);
}

}  // extern "C"
