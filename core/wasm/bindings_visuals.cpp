// The chain diagram and the distribution chart as the page sees them: the drawings as markup
// text, and the model, layout and chart geometry as plain records.

#include <emscripten/bind.h>

#include <cmath>

#include "engine/analysis.hpp"
#include "model/engine_records.hpp"
#include "model/limit_value.hpp"
#include "visuals/chart_geometry.hpp"
#include "visuals/chart_svg.hpp"
#include "visuals/diagram_drawing.hpp"
#include "visuals/js_exp.hpp"
#include "visuals/visual_numbers.hpp"
#include "wasm/arguments.hpp"
#include "wasm/js_value.hpp"

namespace quorvel::wasm {
namespace {

using emscripten::val;

// --- reading the page's values ---

const Json& memberOf(const Json& object, const char* key) {
  static const Json missing;
  if (!object.is_object()) return missing;
  const auto found = object.find(key);
  return found == object.end() ? missing : *found;
}

std::optional<double> numberMember(const Json& object, const char* key) {
  return readNumber(memberOf(object, key));
}

// Only the figures the diagram prints; what is missing or not a number reads as missing.
DiagramAnalysis diagramAnalysisArgument(const val& analysis) {
  const Json record = isPlainObject(analysis) ? fromJs(analysis) : Json();
  return {numberMember(record, "nominalGap"), numberMember(record, "worstCaseTolerance"),
          numberMember(record, "rssTolerance")};
}

ChartAnalysis chartAnalysisArgument(const val& analysis) {
  const Json record = isPlainObject(analysis) ? fromJs(analysis) : Json();
  const std::optional<double> cpk = numberMember(record, "cpk");
  return {numberMember(record, "mean"), numberMember(record, "sigmaTotal").value_or(std::nan("")),
          cpk && std::isfinite(*cpk) ? NumberOrNA(*cpk) : NumberOrNA::na(),
          numberMember(record, "targetCpk")};
}

std::string localeOr(const val& locale) {
  return localeArgument(locale, "en-US");
}

DiagramSegment readSegment(const Json& record) {
  DiagramSegment segment;
  static_cast<HoleShaftSegment&>(segment) = readHoleShaftSegment(record);
  segment.id = readText(memberOf(record, "id"));
  segment.label = readText(memberOf(record, "label"));
  segment.value = numberMember(record, "value").value_or(0);
  segment.signedValue = numberMember(record, "signedValue").value_or(0);
  segment.itemType = readText(memberOf(record, "itemType"));
  return segment;
}

std::vector<DiagramSegment> segmentsArgument(const val& segments, const char* function) {
  if (!segments.isArray()) {
    throw ArgumentError(std::string(function) + ": segments must be a list");
  }
  std::vector<DiagramSegment> result;
  for (const Json& record : fromJs(segments)) result.push_back(readSegment(record));
  return result;
}

ChainDiagramModel modelArgument(const val& model, const char* function) {
  const Json record = objectArgument(model, function, "model");
  ChainDiagramModel result;
  for (const Json& segment : memberOf(record, "segments")) {
    result.segments.push_back(readSegment(segment));
  }
  result.totalSigned = numberMember(record, "totalSigned").value_or(0);
  result.nominalTotalSigned = numberMember(record, "nominalTotalSigned").value_or(0);
  result.nominalGap = numberMember(record, "nominalGap");
  result.specLower = toLimitValue(memberOf(record, "specLower"));
  result.specUpper = toLimitValue(memberOf(record, "specUpper"));
  result.isEmpty = result.segments.empty();
  return result;
}

std::optional<double> optionalNumber(const val& value) {
  return numberArgument(value);
}

CapabilityMarkers markersArgument(const val& markers, const char* function) {
  const Json record = objectArgument(markers, function, "markers");
  const auto number = [&](const char* key) { return numberMember(record, key).value_or(0); };
  return {number("minus3SigmaX"),
          number("plus3SigmaX"),
          number("cpk"),
          readText(memberOf(record, "limitingSide")) == "upper" ? "upper" : "lower",
          numberMember(record, "targetLowerX"),
          numberMember(record, "targetUpperX"),
          numberMember(record, "targetCpk"),
          numberMember(record, "lowerX"),
          numberMember(record, "upperX")};
}

ChartMapping mappingArgument(const val& mapping, const char* function) {
  const Json record = objectArgument(mapping, function, "mapping");
  const auto number = [&](const char* key) {
    return numberMember(record, key).value_or(std::nan(""));
  };
  return {number("xMin"), number("span"), number("mean"), number("sigma")};
}

std::vector<ChartPoint> pointsArgument(const val& points, const char* function) {
  if (!points.isArray()) throw ArgumentError(std::string(function) + ": points must be a list");
  std::vector<ChartPoint> result;
  for (const Json& record : fromJs(points)) {
    result.push_back({numberMember(record, "value").value_or(std::nan("")),
                      numberMember(record, "x").value_or(std::nan("")),
                      numberMember(record, "y").value_or(std::nan(""))});
  }
  return result;
}

// --- writing records ---

Json optionalJson(const std::optional<double>& value) {
  return value ? Json(*value) : Json(nullptr);
}

Json optionalJson(const std::optional<std::string>& value) {
  return value ? Json(*value) : Json(nullptr);
}

Json segmentJson(const DiagramSegment& s) {
  return {{"id", s.id},
          {"label", s.label},
          {"value", s.value},
          {"signedValue", s.signedValue},
          {"start", s.start},
          {"end", s.end},
          {"itemType", s.itemType},
          {"holeNominal", optionalJson(s.holeNominal)},
          {"shaftNominal", optionalJson(s.shaftNominal)},
          {"shaftHoleAlign", s.shaftHoleAlign},
          {"shaftHoleOrder", s.shaftHoleOrder}};
}

Json segmentsJson(const std::vector<DiagramSegment>& segments) {
  Json list = Json::array();
  for (const DiagramSegment& segment : segments) list.push_back(segmentJson(segment));
  return list;
}

Json modelJson(const ChainDiagramModel& model) {
  return {{"segments", segmentsJson(model.segments)},
          {"totalSigned", model.totalSigned},
          {"nominalTotalSigned", model.nominalTotalSigned},
          {"nominalGap", optionalJson(model.nominalGap)},
          {"specLower", toJson(model.specLower)},
          {"specUpper", toJson(model.specUpper)},
          {"isEmpty", model.isEmpty}};
}

Json rowsJson(const std::vector<DiagramRow>& rows) {
  Json list = Json::array();
  for (const DiagramRow& row : rows) {
    list.push_back({{"sign", row.sign},
                    {"segments", segmentsJson(row.segments)},
                    {"rowIndex", row.rowIndex},
                    {"isShaftHole", row.isShaftHole}});
  }
  return list;
}

Json layoutJson(const DiagramLayout& layout) {
  const Insets& p = layout.padding;
  return {{"width", layout.width},
          {"height", layout.height},
          {"padding", {{"top", p.top}, {"right", p.right}, {"bottom", p.bottom}, {"left", p.left}}},
          {"originMm", layout.originMm},
          {"chainMin", layout.chainMin},
          {"span", layout.span},
          {"rows", rowsJson(layout.rows)},
          {"summaryY", layout.summaryY}};
}

Json extentJson(const SegmentVisualExtent& extent) {
  Json record = {{"visualStart", extent.visualStart}, {"visualEnd", extent.visualEnd}};
  if (extent.holeCenterMm) record["holeCenterMm"] = *extent.holeCenterMm;
  return record;
}

Json markersJson(const CapabilityMarkers& m) {
  return {{"minus3SigmaX", m.minus3SigmaX},
          {"plus3SigmaX", m.plus3SigmaX},
          {"cpk", m.cpk},
          {"limitingSide", m.limitingSide},
          {"targetLowerX", optionalJson(m.targetLowerX)},
          {"targetUpperX", optionalJson(m.targetUpperX)},
          {"targetCpk", optionalJson(m.targetCpk)},
          {"lowerX", optionalJson(m.lowerX)},
          {"upperX", optionalJson(m.upperX)}};
}

Json geometryJson(const DistributionGeometry& g) {
  return {{"lower", optionalJson(g.lower)},
          {"upper", optionalJson(g.upper)},
          {"baseY", g.baseY},
          {"area", g.area},
          {"leftArea", optionalJson(g.leftArea)},
          {"centerArea", optionalJson(g.centerArea)},
          {"rightArea", optionalJson(g.rightArea)},
          {"lowerX", optionalJson(g.lowerX)},
          {"upperX", optionalJson(g.upperX)},
          {"meanX", g.meanX},
          {"mean", g.mean},
          {"capabilityMarkers",
           g.capabilityMarkers ? markersJson(*g.capabilityMarkers) : Json(nullptr)}};
}

Json pointsJson(const std::vector<ChartPoint>& points) {
  Json list = Json::array();
  for (const ChartPoint& p : points) list.push_back({{"value", p.value}, {"x", p.x}, {"y", p.y}});
  return list;
}

val textOrUndefined(const std::optional<std::string>& text) {
  return text ? val(*text) : val::undefined();
}

// --- exported functions ---

val segmentValueJs(val row) {
  return val(segmentValue(readChainRow(objectArgument(row, "segmentValue", "row"))));
}
val segmentSignJs(val row) {
  return val(segmentSign(readChainRow(objectArgument(row, "segmentSign", "row"))));
}
val buildChainDiagramModelJs(val rows, val spec, val nominalGap) {
  return toJs(modelJson(buildChainDiagramModel(rowsArgument(rows, "buildChainDiagramModel"),
                                               specArgument(spec, "buildChainDiagramModel"),
                                               optionalNumber(nominalGap))));
}
val groupDiagramRowsJs(val segments) {
  return toJs(rowsJson(groupDiagramRows(segmentsArgument(segments, "groupDiagramRows"))));
}
val holeRadiusJs(val segment) {
  return val(holeRadius(readSegment(objectArgument(segment, "holeRadius", "segment"))));
}
val segmentVisualExtentJs(val segments, val index) {
  const std::vector<DiagramSegment> list = segmentsArgument(segments, "segmentVisualExtent");
  const std::optional<double> at = numberArgument(index);
  if (!at || *at < 0 || *at >= static_cast<double>(list.size()) || *at != std::floor(*at)) {
    throw ArgumentError("segmentVisualExtent: index must be the position of a segment");
  }
  return toJs(extentJson(segmentVisualExtent(list, static_cast<std::size_t>(*at))));
}
val chainVisualEndJs(val segments) {
  return val(chainVisualEnd(segmentsArgument(segments, "chainVisualEnd")));
}
val layoutChainDiagramJs(val model, val width) {
  return toJs(layoutJson(layoutChainDiagram(modelArgument(model, "layoutChainDiagram"),
                                            numberArgument(width).value_or(kDiagramWidth))));
}
val formatDiagramNumberJs(double value) {
  return val(formatDiagramNumber(value));
}
val signedSegmentLabelJs(val segment) {
  return val(
      signedSegmentLabel(readSegment(objectArgument(segment, "signedSegmentLabel", "segment"))));
}
val fitSegmentLabelJs(val segment) {
  return val(fitSegmentLabel(readSegment(objectArgument(segment, "fitSegmentLabel", "segment"))));
}
val renderChainDiagramMarkupJs(val rows, val spec, val analysis, val locale) {
  return textOrUndefined(
      renderChainDiagramMarkup({rowsArgument(rows, "renderChainDiagramMarkup"),
                                specArgument(spec, "renderChainDiagramMarkup"),
                                diagramAnalysisArgument(analysis), localeOr(locale)}));
}
// The on-screen drawing: the properties of the diagram's svg element, shown at width × height.
val renderChainDiagramSvgJs(val props) {
  objectArgument(props, "renderChainDiagramSvg", "props");
  const ChainDiagramInput input{rowsArgument(props["chainRows"], "renderChainDiagramSvg"),
                                specArgument(props["specification"], "renderChainDiagramSvg"),
                                diagramAnalysisArgument(props["analysis"]),
                                localeOr(props["locale"])};
  const std::optional<SvgElement> svg =
      chainDiagramSvg(input, numberArgument(props["width"]), numberArgument(props["height"]),
                      numberArgument(props["viewWidth"]).value_or(kDiagramWidth));
  return svg ? val(writeMarkup(*svg)) : val::undefined();
}

val buildDistributionGeometryJs(val analysis, val lower, val upper) {
  const std::optional<DistributionGeometry> geometry = buildDistributionGeometry(
      chartAnalysisArgument(analysis), limitArgument(lower), limitArgument(upper));
  return geometry ? toJs(geometryJson(*geometry)) : val::null();
}
val computeCapabilityMarkersJs(val mean, val sigma, val lower, val upper, val cpk, val target,
                               val mapping, val lowerX, val upperX) {
  const std::optional<double> cpkNumber = numberArgument(cpk);
  const std::optional<CapabilityMarkers> markers = computeCapabilityMarkers(
      numberArgument(mean).value_or(std::nan("")), numberArgument(sigma).value_or(std::nan("")),
      limitArgument(lower).asOptional(), limitArgument(upper).asOptional(),
      cpkNumber && std::isfinite(*cpkNumber) ? NumberOrNA(*cpkNumber) : NumberOrNA::na(),
      numberArgument(target), mappingArgument(mapping, "computeCapabilityMarkers"),
      numberArgument(lowerX), numberArgument(upperX));
  return markers ? toJs(markersJson(*markers)) : val::null();
}
val insertBreakpointsJs(val points, val values, val mapping) {
  std::vector<double> numbers;
  if (values.isArray()) {
    for (const Json& value : fromJs(values)) {
      if (value.is_number()) numbers.push_back(value.get<double>());
    }
  }
  return toJs(pointsJson(insertBreakpoints(pointsArgument(points, "insertBreakpoints"), numbers,
                                           mappingArgument(mapping, "insertBreakpoints"))));
}
val areaPathJs(val points, double baseY, double from, double to, double firstX, double lastX) {
  const std::optional<std::string> path =
      areaPath(pointsArgument(points, "areaPath"), baseY, from, to, firstX, lastX);
  return path ? val(*path) : val::null();
}
val capabilityMarkersSvgJs(val markers, double baseY, val locale) {
  return val(capabilityMarkersSvg(markersArgument(markers, "capabilityMarkersSvg"), baseY,
                                  localeOr(locale)));
}
val capabilityMarkerLinesMarkupJs(val markers, double baseY, val locale) {
  return val(capabilityMarkerLinesMarkup(markersArgument(markers, "capabilityMarkerLinesMarkup"),
                                         baseY, localeOr(locale)));
}
val renderDistributionChartSvgJs(val analysis, val lower, val upper, val locale) {
  return textOrUndefined(renderDistributionChartSvg(chartAnalysisArgument(analysis),
                                                    limitArgument(lower), limitArgument(upper),
                                                    localeOr(locale)));
}
val distributionChartMarkupJs(val analysis, val lower, val upper, val locale) {
  return textOrUndefined(distributionChartMarkup(chartAnalysisArgument(analysis),
                                                 limitArgument(lower), limitArgument(upper),
                                                 localeOr(locale)));
}
val formatChartNumberJs(double value) {
  return val(formatChartNumber(value));
}
val jsExpJs(double x) {
  return val(jsExp(x));
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorvel_visuals) {
  exportFunction<&segmentValueJs>("segmentValue");
  exportFunction<&segmentSignJs>("segmentSign");
  exportFunction<&buildChainDiagramModelJs, 2>("buildChainDiagramModel");
  exportFunction<&groupDiagramRowsJs>("groupDiagramRows");
  exportFunction<&holeRadiusJs>("holeRadius");
  exportFunction<&segmentVisualExtentJs>("segmentVisualExtent");
  exportFunction<&chainVisualEndJs>("chainVisualEnd");
  exportFunction<&layoutChainDiagramJs, 1>("layoutChainDiagram");
  exportFunction<&formatDiagramNumberJs>("formatDiagramNumber");
  exportFunction<&signedSegmentLabelJs>("signedSegmentLabel");
  exportFunction<&fitSegmentLabelJs>("fitSegmentLabel");
  exportFunction<&renderChainDiagramMarkupJs, 3>("renderChainDiagramMarkup");
  exportFunction<&renderChainDiagramSvgJs>("renderChainDiagramSvg");
  exportFunction<&buildDistributionGeometryJs, 1>("buildDistributionGeometry");
  exportFunction<&computeCapabilityMarkersJs, 7>("computeCapabilityMarkers");
  exportFunction<&insertBreakpointsJs>("insertBreakpoints");
  exportFunction<&areaPathJs>("areaPath");
  exportFunction<&capabilityMarkersSvgJs, 2>("capabilityMarkersSvg");
  exportFunction<&capabilityMarkerLinesMarkupJs, 2>("capabilityMarkerLinesMarkup");
  exportFunction<&renderDistributionChartSvgJs, 1>("renderDistributionChartSvg");
  exportFunction<&distributionChartMarkupJs, 1>("distributionChartMarkup");
  exportFunction<&formatChartNumberJs>("formatChartNumber");
  exportFunction<&jsExpJs>("jsExp");
}

}  // namespace quorvel::wasm
