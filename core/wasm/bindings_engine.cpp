// The analysis engine as the page sees it: plain objects in, plain objects out. analyzeChain and
// analyzeWorkingCopy take the crossing of analysis_crossing.cpp and crossing.js; the engine's
// other functions that tests call from the page's side are in the test module
// (testing/bindings_engine_testing.cpp).

#include <emscripten/bind.h>

#include "engine/analysis.hpp"
#include "model/engine_records.hpp"
#include "wasm/arguments.hpp"
#include "wasm/js_value.hpp"

namespace quorvel::wasm {
namespace {

using emscripten::val;

val gasketSpecLimitsJs(val thickness, val minPct, val maxPct, val tolerance) {
  return toJs(toJson(gasketSpecLimits(numberArgument(thickness), numberArgument(minPct),
                                      numberArgument(maxPct), numberArgument(tolerance))));
}

val getShaftHoleAlignJs(val row) {
  return val(getShaftHoleAlign(rowArgument(row, "getShaftHoleAlign")));
}
val getShaftHoleOrderJs(val row) {
  return val(getShaftHoleOrder(rowArgument(row, "getShaftHoleOrder")));
}
val shaftHoleAlignPatchJs(val align) {
  return toJs(Json{{"shaftHoleAlign", textArgument(align)}});
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorvel_engine) {
  exportFunction<&gasketSpecLimitsJs, 3>("gasketSpecLimits");
  exportFunction<&getShaftHoleAlignJs>("getShaftHoleAlign");
  exportFunction<&getShaftHoleOrderJs>("getShaftHoleOrder");
  exportFunction<&shaftHoleAlignPatchJs>("shaftHoleAlignPatch");
}

}  // namespace quorvel::wasm
