// The analysis engine as the page sees it: plain objects in, plain objects out. analyzeChain and
// analyzeWorkingCopy take the crossing of analysis_crossing.cpp and crossing.js.

#include <emscripten/bind.h>

#include "engine/analysis.hpp"
#include "model/engine_records.hpp"
#include "model/limit_value.hpp"
#include "wasm/arguments.hpp"
#include "wasm/js_value.hpp"

namespace quorvel::wasm {
namespace {

using emscripten::val;

ChainRow rowArgument(const val& row, const char* function) {
  return readChainRow(objectArgument(row, function, "row"));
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
  return number(rowWorstCase(rowArgument(row, "rowWorstCase")));
}
val rowVarianceJs(val row) {
  return number(rowVariance(rowArgument(row, "rowVariance")));
}
val toleranceSigmaJs(val tolerance, val cp) {
  return number(toleranceSigma(numberOrZero(tolerance), numberArgument(cp)));
}
val toleranceVarianceJs(val tolerance, val cp) {
  return number(toleranceVariance(numberOrZero(tolerance), numberArgument(cp)));
}
val rowMetricsOfJs(val row, val total) {
  return toJs(toJson(rowMetricsOf(rowArgument(row, "rowMetricsOf"), numberOrZero(total))));
}
val chainWorstCaseJs(val rows) {
  return number(chainWorstCase(rowsArgument(rows, "chainWorstCase")));
}
val chainRssSigmaJs(val rows) {
  return number(chainRssSigma(rowsArgument(rows, "chainRssSigma")));
}
val chainRowMetricsJs(val rows) {
  return toJs(toJson(chainRowMetrics(rowsArgument(rows, "chainRowMetrics"))));
}
val rowSignJs(val row) {
  return number(rowSign(rowArgument(row, "rowSign")));
}
val chainNominalGapJs(val rows) {
  return number(chainNominalGap(rowsArgument(rows, "chainNominalGap")));
}

val effectiveTargetCpkJs(val spec) {
  return number(effectiveTargetCpk(specArgument(spec, "effectiveTargetCpk")));
}
val computeCpJs(val lsl, val usl, val sigma) {
  return toJs(toJson(computeCp(limitArgument(lsl), limitArgument(usl), numberOrNaN(sigma))));
}
val computeCpkJs(val lsl, val usl, val mean, val sigma) {
  return toJs(toJson(
      computeCpk(limitArgument(lsl), limitArgument(usl), numberOrNaN(mean), numberOrNaN(sigma))));
}
val capabilityVerdictJs(val cpk, val target) {
  // A Cpk that is not a number compares false against the target.
  const Json value = fromJs(cpk);
  const NumberOrNA reading = value.is_string() && value == "NA" ? NumberOrNA::na()
                             : value.is_number()                ? NumberOrNA(value.get<double>())
                                                                : NumberOrNA(std::nan(""));
  return val(capabilityVerdict(reading, numberOrNaN(target)));
}
val limitsVerdictJs(val spec, val mean, val sigma, val worstCase) {
  return val(limitsVerdict(specArgument(spec, "limitsVerdict"), numberOrNaN(mean),
                           numberOrNaN(sigma), numberOrNaN(worstCase)));
}
val compressionPctJs(val thickness, val gap, val base) {
  return toJs(
      toJson(compressionPct(numberArgument(thickness), numberArgument(gap), numberArgument(base))));
}
val gasketWorstCompressionPctJs(val spec, val mean) {
  return toJs(toJson(gasketWorstCompressionPct(specArgument(spec, "gasketWorstCompressionPct"),
                                               numberOrNaN(mean))));
}
val gasketStatCompressionPctJs(val spec, val mean) {
  return toJs(toJson(
      gasketStatCompressionPct(specArgument(spec, "gasketStatCompressionPct"), numberOrNaN(mean))));
}
val gasketCompressionBandJs(val spec, val mean, val lowerGap, val upperGap) {
  const GasketCompressionBand band =
      gasketCompressionBand(specArgument(spec, "gasketCompressionBand"), numberOrNaN(mean),
                            numberOrNaN(lowerGap), numberOrNaN(upperGap));
  return toJs(Json{{"gasketCompressionMinPct", toJson(band.gasketCompressionMinPct)},
                   {"gasketCompressionMidPct", toJson(band.gasketCompressionMidPct)},
                   {"gasketCompressionMaxPct", toJson(band.gasketCompressionMaxPct)}});
}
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
val holeShaftOffsetJs(val row) {
  return number(holeShaftOffset(rowArgument(row, "holeShaftOffset")));
}
val holeShaftClearanceJs(val row) {
  return number(holeShaftClearance(rowArgument(row, "holeShaftClearance")));
}
val floatSigmaJs(val row) {
  return number(floatSigma(rowArgument(row, "floatSigma")));
}
val floatVarianceJs(val row) {
  return number(floatVariance(rowArgument(row, "floatVariance")));
}
val shaftHoleAlignPatchJs(val align) {
  return toJs(Json{{"shaftHoleAlign", textArgument(align)}});
}
val holeShaftCentersJs(val segment) {
  const HoleShaftCenters c = holeShaftCenters(segmentArgument(segment, "holeShaftCenters"));
  return toJs(Json{{"holeCenterMm", c.holeCenterMm}, {"shaftCenterMm", c.shaftCenterMm}});
}
val orderRowCentersJs(val order, val holeCenter, val shaftCenter) {
  const OrderedRowCenters c =
      orderRowCenters(textArgument(order), numberOrZero(holeCenter), numberOrZero(shaftCenter));
  return toJs(
      Json{{"firstRowCenterMm", c.firstRowCenterMm}, {"secondRowCenterMm", c.secondRowCenterMm}});
}
val holeShaftSegmentGeometryJs(val segment) {
  const HoleShaftSegmentGeometry g =
      holeShaftSegmentGeometry(segmentArgument(segment, "holeShaftSegmentGeometry"));
  return toJs(Json{{"segmentStartMm", g.segmentStartMm},
                   {"segmentEndMm", g.segmentEndMm},
                   {"holeCenterMm", g.holeCenterMm},
                   {"shaftCenterMm", g.shaftCenterMm},
                   {"firstRowCenterMm", g.firstRowCenterMm},
                   {"secondRowCenterMm", g.secondRowCenterMm}});
}
val holeShaftDiagramGeometryJs(val segment) {
  return toJs(
      toJson(holeShaftDiagramGeometry(segmentArgument(segment, "holeShaftDiagramGeometry"))));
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

EMSCRIPTEN_BINDINGS(quorvel_engine) {
  emscripten::constant("defaultTargetCpk", defaultTargetCpk);
  emscripten::constant("floatSigmaDivisor", floatSigmaDivisor);
  exportFunction<&rowWorstCaseJs>("rowWorstCase");
  exportFunction<&rowVarianceJs>("rowVariance");
  exportFunction<&toleranceSigmaJs>("toleranceSigma");
  exportFunction<&toleranceVarianceJs>("toleranceVariance");
  exportFunction<&rowMetricsOfJs>("rowMetricsOf");
  exportFunction<&chainWorstCaseJs>("chainWorstCase");
  exportFunction<&chainRssSigmaJs>("chainRssSigma");
  exportFunction<&chainRowMetricsJs>("chainRowMetrics");
  exportFunction<&rowSignJs>("rowSign");
  exportFunction<&chainNominalGapJs>("chainNominalGap");
  exportFunction<&effectiveTargetCpkJs>("effectiveTargetCpk");
  exportFunction<&computeCpJs>("computeCp");
  exportFunction<&computeCpkJs>("computeCpk");
  exportFunction<&capabilityVerdictJs>("capabilityVerdict");
  exportFunction<&limitsVerdictJs>("limitsVerdict");
  exportFunction<&compressionPctJs>("compressionPct");
  exportFunction<&gasketWorstCompressionPctJs>("gasketWorstCompressionPct");
  exportFunction<&gasketStatCompressionPctJs>("gasketStatCompressionPct");
  exportFunction<&gasketCompressionBandJs>("gasketCompressionBand");
  exportFunction<&gasketSpecLimitsJs, 3>("gasketSpecLimits");
  exportFunction<&getShaftHoleAlignJs>("getShaftHoleAlign");
  exportFunction<&getShaftHoleOrderJs>("getShaftHoleOrder");
  exportFunction<&holeShaftOffsetJs>("holeShaftOffset");
  exportFunction<&holeShaftClearanceJs>("holeShaftClearance");
  exportFunction<&floatSigmaJs>("floatSigma");
  exportFunction<&floatVarianceJs>("floatVariance");
  exportFunction<&shaftHoleAlignPatchJs>("shaftHoleAlignPatch");
  exportFunction<&holeShaftCentersJs>("holeShaftCenters");
  exportFunction<&orderRowCentersJs>("orderRowCenters");
  exportFunction<&holeShaftSegmentGeometryJs>("holeShaftSegmentGeometry");
  exportFunction<&holeShaftDiagramGeometryJs>("holeShaftDiagramGeometry");
  exportFunction<&holeShaftArrowSegmentsJs>("holeShaftArrowSegments");
}

}  // namespace quorvel::wasm
