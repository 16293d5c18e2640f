// The engine's functions that the page's tests call on their own and the page never does: the
// row figures and the pair geometry, as the page's side would read them.

#include <emscripten/bind.h>

#include <cmath>

#include "engine/analysis.hpp"
#include "model/engine_records.hpp"
#include "wasm/arguments.hpp"
#include "wasm/js_value.hpp"

namespace quorvel::wasm {
namespace {

using emscripten::val;

// σ and μ may be infinite; anything that is not a number reads as NaN so the checks reject it.
double numberOrNaN(const val& value) {
  return numberArgument(value).value_or(std::nan(""));
}

val rowWorstCaseJs(val row) {
  return val(rowWorstCase(rowArgument(row, "rowWorstCase")));
}
val rowMetricsOfJs(val row, val total) {
  return toJs(
      toJson(rowMetricsOf(rowArgument(row, "rowMetricsOf"), numberArgument(total).value_or(0))));
}
val computeCpkJs(val lsl, val usl, val mean, val sigma) {
  return toJs(toJson(
      computeCpk(limitArgument(lsl), limitArgument(usl), numberOrNaN(mean), numberOrNaN(sigma))));
}
val holeShaftDiagramGeometryJs(val segment) {
  return toJs(toJson(holeShaftDiagramGeometry(
      readHoleShaftSegment(objectArgument(segment, "holeShaftDiagramGeometry", "segment")))));
}
val holeShaftArrowSegmentsJs(val geometry) {
  Json arrows = Json::array();
  for (const DiagramArrowSegment& arrow : holeShaftArrowSegments(
           readHoleShaftGeometry(objectArgument(geometry, "holeShaftArrowSegments", "geometry")))) {
    arrows.push_back(toJson(arrow));
  }
  return toJs(arrows);
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorvel_engine_testing) {
  exportFunction<&rowWorstCaseJs>("rowWorstCase");
  exportFunction<&rowMetricsOfJs>("rowMetricsOf");
  exportFunction<&computeCpkJs>("computeCpk");
  exportFunction<&holeShaftDiagramGeometryJs>("holeShaftDiagramGeometry");
  exportFunction<&holeShaftArrowSegmentsJs>("holeShaftArrowSegments");
}

}  // namespace quorvel::wasm
