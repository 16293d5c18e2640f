// The analysis engine as the page sees it: plain objects in, plain objects out. analyzeChain and
// analyzeWorkingCopy take the crossing of analysis_crossing.cpp and marshal.js.

#include <emscripten/bind.h>

#include "engine/analysis.hpp"
#include "model/engine_records.hpp"
#include "model/limit_value.hpp"
#include "wasm/js_value.hpp"

namespace quorvel::wasm {
namespace {

using emscripten::val;

ChainRow rowArgument(const val& row, const char* function) {
  return readChainRow(objectArgument(row, function, "row"));
}

std::vector<ChainRow> rowsArgument(const val& rows, const char* function) {
  if (!rows.isArray()) throw ArgumentError(std::string(function) + ": rows must be a list");
  const Json list = fromJs(rows);
  for (const Json& row : list) {
    if (!row.is_object())
      throw ArgumentError(std::string(function) + ": every row must be an object");
  }
  return readChainRows(list);
}

Specification specArgument(const val& spec, const char* function) {
  return readSpecification(objectArgument(spec, function, "specification"));
}

NumberOrNA limitArgument(const val& value) {
  return toLimitValue(fromJs(value));
}

double numberOrZero(const val& value) {
  return numberArgument(value).value_or(0);
}

// σ and μ may be infinite; anything that is not a number reads as NaN so the checks reject it.
double numberOrNaN(const val& value) {
  return numberArgument(value).value_or(std::nan(""));
}

HoleShaftSegment segmentArgument(const val& segment, const char* function) {
  return readHoleShaftSegment(objectArgument(segment, function, "segment"));
}

val number(double value) {
  return val(value);
}

val rowWorstCaseJs(val row) {
  return guarded([&] { return number(rowWorstCase(rowArgument(row, "rowWorstCase"))); });
}
val rowVarianceJs(val row) {
  return guarded([&] { return number(rowVariance(rowArgument(row, "rowVariance"))); });
}
val toleranceSigmaJs(val tolerance, val cp) {
  return guarded(
      [&] { return number(toleranceSigma(numberOrZero(tolerance), numberArgument(cp))); });
}
val toleranceVarianceJs(val tolerance, val cp) {
  return guarded(
      [&] { return number(toleranceVariance(numberOrZero(tolerance), numberArgument(cp))); });
}
val rowMetricsOfJs(val row, val total) {
  return guarded([&] {
    return toJs(toJson(rowMetricsOf(rowArgument(row, "rowMetricsOf"), numberOrZero(total))));
  });
}
val chainWorstCaseJs(val rows) {
  return guarded([&] { return number(chainWorstCase(rowsArgument(rows, "chainWorstCase"))); });
}
val chainRssSigmaJs(val rows) {
  return guarded([&] { return number(chainRssSigma(rowsArgument(rows, "chainRssSigma"))); });
}
val chainRowMetricsJs(val rows) {
  return guarded(
      [&] { return toJs(toJson(chainRowMetrics(rowsArgument(rows, "chainRowMetrics")))); });
}
// The analysis through documents, the way every other record crosses: the reference that the
// analysis crossing is checked against.
val analyzeChainDocumentJs(val copy) {
  return guarded([&] {
    return toJs(toJson(analyzeChain(
        readWorkingCopy(objectArgument(copy, "analyzeChainDocument", "working copy")))));
  });
}
val rowSignJs(val row) {
  return guarded([&] { return number(rowSign(rowArgument(row, "rowSign"))); });
}
val chainNominalGapJs(val rows) {
  return guarded([&] { return number(chainNominalGap(rowsArgument(rows, "chainNominalGap"))); });
}

val effectiveTargetCpkJs(val spec) {
  return guarded(
      [&] { return number(effectiveTargetCpk(specArgument(spec, "effectiveTargetCpk"))); });
}
val computeCpJs(val lsl, val usl, val sigma) {
  return guarded([&] {
    return toJs(toJson(computeCp(limitArgument(lsl), limitArgument(usl), numberOrNaN(sigma))));
  });
}
val computeCpkJs(val lsl, val usl, val mean, val sigma) {
  return guarded([&] {
    return toJs(toJson(
        computeCpk(limitArgument(lsl), limitArgument(usl), numberOrNaN(mean), numberOrNaN(sigma))));
  });
}
val capabilityVerdictJs(val cpk, val target) {
  return guarded([&] {
    // A Cpk that is not a number compares false against the target.
    const Json value = fromJs(cpk);
    const NumberOrNA reading = value.is_string() && value == "NA" ? NumberOrNA::na()
                               : value.is_number()                ? NumberOrNA(value.get<double>())
                                                                  : NumberOrNA(std::nan(""));
    return val(capabilityVerdict(reading, numberOrNaN(target)));
  });
}
val limitsVerdictJs(val spec, val mean, val sigma, val worstCase) {
  return guarded([&] {
    return val(limitsVerdict(specArgument(spec, "limitsVerdict"), numberOrNaN(mean),
                             numberOrNaN(sigma), numberOrNaN(worstCase)));
  });
}
val compressionPctJs(val thickness, val gap, val base) {
  return guarded([&] {
    return toJs(toJson(
        compressionPct(numberArgument(thickness), numberArgument(gap), numberArgument(base))));
  });
}
val gasketWorstCompressionPctJs(val spec, val mean) {
  return guarded([&] {
    return toJs(toJson(gasketWorstCompressionPct(specArgument(spec, "gasketWorstCompressionPct"),
                                                 numberOrNaN(mean))));
  });
}
val gasketStatCompressionPctJs(val spec, val mean) {
  return guarded([&] {
    return toJs(toJson(gasketStatCompressionPct(specArgument(spec, "gasketStatCompressionPct"),
                                                numberOrNaN(mean))));
  });
}
val gasketCompressionBandJs(val spec, val mean, val lowerGap, val upperGap) {
  return guarded([&] {
    const GasketCompressionBand band =
        gasketCompressionBand(specArgument(spec, "gasketCompressionBand"), numberOrNaN(mean),
                              numberOrNaN(lowerGap), numberOrNaN(upperGap));
    return toJs(Json{{"gasketCompressionMinPct", toJson(band.gasketCompressionMinPct)},
                     {"gasketCompressionMidPct", toJson(band.gasketCompressionMidPct)},
                     {"gasketCompressionMaxPct", toJson(band.gasketCompressionMaxPct)}});
  });
}
val gasketSpecLimits4Js(val thickness, val minPct, val maxPct, val tolerance) {
  return guarded([&] {
    return toJs(toJson(gasketSpecLimits(numberArgument(thickness), numberArgument(minPct),
                                        numberArgument(maxPct), numberArgument(tolerance))));
  });
}
val gasketSpecLimits3Js(val thickness, val minPct, val maxPct) {
  return gasketSpecLimits4Js(thickness, minPct, maxPct, val::undefined());
}

val getShaftHoleAlignJs(val row) {
  return guarded([&] { return val(getShaftHoleAlign(rowArgument(row, "getShaftHoleAlign"))); });
}
val getShaftHoleOrderJs(val row) {
  return guarded([&] { return val(getShaftHoleOrder(rowArgument(row, "getShaftHoleOrder"))); });
}
val holeShaftOffsetJs(val row) {
  return guarded([&] { return number(holeShaftOffset(rowArgument(row, "holeShaftOffset"))); });
}
val holeShaftClearanceJs(val row) {
  return guarded(
      [&] { return number(holeShaftClearance(rowArgument(row, "holeShaftClearance"))); });
}
val floatSigmaJs(val row) {
  return guarded([&] { return number(floatSigma(rowArgument(row, "floatSigma"))); });
}
val floatVarianceJs(val row) {
  return guarded([&] { return number(floatVariance(rowArgument(row, "floatVariance"))); });
}
val shaftHoleAlignPatchJs(val align) {
  return guarded([&] { return toJs(Json{{"shaftHoleAlign", readText(fromJs(align))}}); });
}
val holeShaftCentersJs(val segment) {
  return guarded([&] {
    const HoleShaftCenters c = holeShaftCenters(segmentArgument(segment, "holeShaftCenters"));
    return toJs(Json{{"holeCenterMm", c.holeCenterMm}, {"shaftCenterMm", c.shaftCenterMm}});
  });
}
val orderRowCentersJs(val order, val holeCenter, val shaftCenter) {
  return guarded([&] {
    const OrderedRowCenters c = orderRowCenters(readText(fromJs(order)), numberOrZero(holeCenter),
                                                numberOrZero(shaftCenter));
    return toJs(
        Json{{"firstRowCenterMm", c.firstRowCenterMm}, {"secondRowCenterMm", c.secondRowCenterMm}});
  });
}
val holeShaftSegmentGeometryJs(val segment) {
  return guarded([&] {
    const HoleShaftSegmentGeometry g =
        holeShaftSegmentGeometry(segmentArgument(segment, "holeShaftSegmentGeometry"));
    return toJs(Json{{"segmentStartMm", g.segmentStartMm},
                     {"segmentEndMm", g.segmentEndMm},
                     {"holeCenterMm", g.holeCenterMm},
                     {"shaftCenterMm", g.shaftCenterMm},
                     {"firstRowCenterMm", g.firstRowCenterMm},
                     {"secondRowCenterMm", g.secondRowCenterMm}});
  });
}
val holeShaftDiagramGeometryJs(val segment) {
  return guarded([&] {
    return toJs(
        toJson(holeShaftDiagramGeometry(segmentArgument(segment, "holeShaftDiagramGeometry"))));
  });
}
val holeShaftArrowSegmentsJs(val geometry) {
  return guarded([&] {
    Json arrows = Json::array();
    for (const DiagramArrowSegment& arrow : holeShaftArrowSegments(readHoleShaftGeometry(
             objectArgument(geometry, "holeShaftArrowSegments", "geometry")))) {
      arrows.push_back(toJson(arrow));
    }
    return toJs(arrows);
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorvel_engine) {
  using emscripten::function;
  emscripten::constant("defaultTargetCpk", defaultTargetCpk);
  emscripten::constant("floatSigmaDivisor", floatSigmaDivisor);
  function("rowWorstCase", &rowWorstCaseJs);
  function("rowVariance", &rowVarianceJs);
  function("toleranceSigma", &toleranceSigmaJs);
  function("toleranceVariance", &toleranceVarianceJs);
  function("rowMetricsOf", &rowMetricsOfJs);
  function("chainWorstCase", &chainWorstCaseJs);
  function("chainRssSigma", &chainRssSigmaJs);
  function("chainRowMetrics", &chainRowMetricsJs);
  function("__analyzeChainDocument", &analyzeChainDocumentJs);
  function("rowSign", &rowSignJs);
  function("chainNominalGap", &chainNominalGapJs);
  function("effectiveTargetCpk", &effectiveTargetCpkJs);
  function("computeCp", &computeCpJs);
  function("computeCpk", &computeCpkJs);
  function("capabilityVerdict", &capabilityVerdictJs);
  function("limitsVerdict", &limitsVerdictJs);
  function("compressionPct", &compressionPctJs);
  function("gasketWorstCompressionPct", &gasketWorstCompressionPctJs);
  function("gasketStatCompressionPct", &gasketStatCompressionPctJs);
  function("gasketCompressionBand", &gasketCompressionBandJs);
  function("gasketSpecLimits", &gasketSpecLimits3Js);
  function("gasketSpecLimits", &gasketSpecLimits4Js);
  function("getShaftHoleAlign", &getShaftHoleAlignJs);
  function("getShaftHoleOrder", &getShaftHoleOrderJs);
  function("holeShaftOffset", &holeShaftOffsetJs);
  function("holeShaftClearance", &holeShaftClearanceJs);
  function("floatSigma", &floatSigmaJs);
  function("floatVariance", &floatVarianceJs);
  function("shaftHoleAlignPatch", &shaftHoleAlignPatchJs);
  function("holeShaftCenters", &holeShaftCentersJs);
  function("orderRowCenters", &orderRowCentersJs);
  function("holeShaftSegmentGeometry", &holeShaftSegmentGeometryJs);
  function("holeShaftDiagramGeometry", &holeShaftDiagramGeometryJs);
  function("holeShaftArrowSegments", &holeShaftArrowSegmentsJs);
}

}  // namespace quorvel::wasm
