// The test module (build/wasm/quorvel-core-testing.mjs): what the page's tests hold the core to
// but the page itself never calls, built apart so the module the page ships exports none of it.
//   analyzeChainDocument   the analysis through documents, the reference of the analysis crossing
//   jsNumberText, jsFixedText, jsExp   the core's number texts and exponential, which tests check
//                          against the JavaScript engine's own over many doubles
// and, in bindings_engine_testing.cpp, the engine's row figures and pair geometry.

#include <emscripten/bind.h>

#include "engine/analysis.hpp"
#include "i18n/js_number.hpp"
#include "model/engine_records.hpp"
#include "visuals/js_exp.hpp"
#include "wasm/arguments.hpp"
#include "wasm/js_value.hpp"

namespace quorvel::wasm {
namespace {

using emscripten::val;

val analyzeChainDocumentJs(val copy) {
  return toJs(toJson(
      analyzeChain(readWorkingCopy(objectArgument(copy, "analyzeChainDocument", "working copy")))));
}

val jsNumberTextJs(double x) {
  return val(jsNumberText(x));
}

val jsFixedTextJs(double x, int digits) {
  if (digits < 0 || digits > 100) throw ArgumentError("jsFixedText: digits must be 0 to 100");
  return val(jsFixedText(x, digits));
}

val jsExpJs(double x) {
  return val(jsExp(x));
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorvel_testing) {
  exportFunction<&analyzeChainDocumentJs>("analyzeChainDocument");
  exportFunction<&jsNumberTextJs>("jsNumberText");
  exportFunction<&jsFixedTextJs>("jsFixedText");
  exportFunction<&jsExpJs>("jsExp");
}

}  // namespace quorvel::wasm
