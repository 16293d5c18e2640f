// The chain diagram and the distribution chart as the page sees them: the drawings as markup
// text, and the model, layout and chart geometry as plain records.

#include <emscripten/bind.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/analysis.hpp"
#include "engine/shaft_hole.hpp"
#include "model/document.hpp"
#include "model/engine_records.hpp"
#include "model/limit_value.hpp"
#include "visuals/chart_geometry.hpp"
#include "visuals/chart_svg.hpp"
#include "visuals/diagram_cuts.hpp"
#include "visuals/diagram_drawing.hpp"
#include "visuals/visual_numbers.hpp"
#include "wasm/arguments.hpp"
#include "wasm/crossing.hpp"
#include "wasm/drawing_crossing.hpp"
#include "wasm/js_glue.hpp"
#include "wasm/js_value.hpp"

namespace quorvel::wasm {
namespace {

using emscripten::val;
namespace in = crossing::in;

// Lists of records cross packed by these tables (see crossing.hpp): a long chain's rows as
// documents (every member through JSON with its numbers aside) cost several milliseconds, more
// than drawing them.

// The fields of chain rows that the diagram reads, as readChainRow reads them. The page reads
// their names (`diagramRowFields`) to tell an edit that changes the drawing from one that does not.
constexpr crossing::InputField<ChainRow> kDiagramRowFields[] = {
    in::text<&ChainRow::id>(),
    in::number<&ChainRow::no>(),
    in::code<&ChainRow::itemType>(),
    in::text<&ChainRow::partCode>(),
    in::text<&ChainRow::description>(),
    in::number<&ChainRow::nominalDim>(),
    in::number<&ChainRow::direction>(),
    in::number<&ChainRow::holeNominal>(),
    in::number<&ChainRow::shaftNominal>(),
    in::text<&ChainRow::shaftHoleAlign>(),
    in::text<&ChainRow::shaftHoleOrder>(),
};

// Segments take their member names from this table, and they are the same keys segmentJson writes,
// so a model that buildChainDiagramModel returns can come back through layoutChainDiagram
// unchanged. A missing value, signedValue, start or end reads as 0, while the hole and shaft
// nominals have no fallback and stay missing.
constexpr crossing::InputField<DiagramSegment> kSegmentFields[] = {
    in::text<&DiagramSegment::id>("id"),
    in::text<&DiagramSegment::label>("label"),
    in::number<&DiagramSegment::value>("value", 0),
    in::number<&DiagramSegment::signedValue>("signedValue", 0),
    in::number<&DiagramSegment::start, DiagramSegment>("start", 0),
    in::number<&DiagramSegment::end, DiagramSegment>("end", 0),
    in::text<&DiagramSegment::itemType>("itemType"),
    in::number<&DiagramSegment::holeNominal, DiagramSegment>("holeNominal"),
    in::number<&DiagramSegment::shaftNominal, DiagramSegment>("shaftNominal"),
    // As getShaftHoleAlign and getShaftHoleOrder take a missing alignment and order.
    in::text<&DiagramSegment::shaftHoleAlign, DiagramSegment>("shaftHoleAlign",
                                                              kDefaultShaftHoleAlign),
    in::text<&DiagramSegment::shaftHoleOrder, DiagramSegment>("shaftHoleOrder", "hole-first"),
};

// The same keys pointsJson writes, so points that insertBreakpoints returns can be passed straight
// to areaPath or back to insertBreakpoints.
constexpr crossing::InputField<ChartPoint> kPointFields[] = {
    in::number<&ChartPoint::value>("value"),
    in::number<&ChartPoint::x>("x"),
    in::number<&ChartPoint::y>("y"),
};

// Each publishRecords call stores the id that readRecords later packs by; until it runs that id is
// -1, so this runs first in the bindings below.
void publishRecordLists() {
  crossing::publishRecords<kDiagramRowFields>("diagramRows");
  Json names = Json::array();
  // The names come from the same table that reads the rows, so the page's list of drawing fields
  // cannot drift from what readChainRow reads.
  for (const auto& field : kDiagramRowFields) names.push_back(field.name);
  defineFrozenConstant("diagramRowFields", names);
  crossing::publishRecords<kSegmentFields>("diagramSegments");
  crossing::publishRecords<kPointFields>("chartPoints");
}

// A value that is not an array is refused here, before any packing; entries that are not records
// still pass and read as records without members. readRecords throws if the page packed more
// values than the layout describes.
template <const auto& Fields>
auto listArgument(const val& records, const char* function) {
  if (!records.isArray()) throw ArgumentError(std::string(function) + ": expected a list");
  return crossing::readRecords<Fields>(records);
}

// One record as the first of a list of one.
template <const auto& Fields>
auto recordArgument(const val& record, const char* function, const char* parameter) {
  // A single record goes through the list layout too: after wrapping it, the packed count is one,
  // so front() is that record. A non-object is refused first, so the error names the function and
  // the parameter.
  requireObject(record, function, parameter);
  val list = val::array();
  list.call<void>("push", record);
  return crossing::readRecords<Fields>(list).front();
}

// Each wrapper passes the exported function's name down, so that name is the one an error message
// carries.
std::vector<ChainRow> diagramRowsArgument(const val& rows, const char* function) {
  return listArgument<kDiagramRowFields>(rows, function);
}

ChainRow diagramRowArgument(const val& row, const char* function) {
  return recordArgument<kDiagramRowFields>(row, function, "row");
}

std::vector<DiagramSegment> segmentsArgument(const val& segments, const char* function) {
  return listArgument<kSegmentFields>(segments, function);
}

DiagramSegment segmentArgument(const val& segment, const char* function) {
  return recordArgument<kSegmentFields>(segment, function, "segment");
}

// --- reading the page's values ---

std::optional<double> numberMember(const Json& object, const char* key) {
  // A member that is missing or not a number reads as missing rather than throwing.
  return readNumber(memberOf(object, key));
}

// Only the figures a drawing prints, read one by one: the analysis's row figures stay on the
// page's side (a long chain's would cost more to cross than the drawing). What is missing or not
// a number reads as missing.
std::optional<double> figure(const val& analysis, const char* key) {
  // A non-object analysis, undefined included, gives every figure as missing, so a drawing can be
  // asked for before any analysis exists.
  return isPlainObject(analysis) ? numberArgument(analysis[key]) : std::nullopt;
}

// The three figures are given by position, so their order must follow the members of
// DiagramAnalysis.
DiagramAnalysis diagramAnalysisArgument(const val& analysis) {
  return {figure(analysis, "nominalGap"), figure(analysis, "worstCaseTolerance"),
          figure(analysis, "rssTolerance")};
}

ChartAnalysis chartAnalysisArgument(const val& analysis) {
  // A cpk that is missing, NaN or ±Infinity becomes not applicable, so the chart never receives a
  // cpk that is not finite; a missing sigmaTotal becomes NaN instead of missing.
  const std::optional<double> cpk = figure(analysis, "cpk");
  return {figure(analysis, "mean"), figure(analysis, "sigmaTotal").value_or(std::nan("")),
          cpk && std::isfinite(*cpk) ? NumberOrNA(*cpk) : NumberOrNA::na(),
          figure(analysis, "targetCpk")};
}

// An absent locale reads as "en-US" in every drawing below.
std::string localeOr(const val& locale) {
  return localeArgument(locale, "en-US");
}

// The reverse of modelJson, except isEmpty: it is worked out again from the segments and never
// taken from the page, so an empty segment list always marks the model empty. Missing totals read
// as 0; a missing nominal gap stays missing.
ChainDiagramModel modelArgument(const val& model, const char* function) {
  if (!isPlainObject(model))
    throw ArgumentError(std::string(function) + ": model must be an object");
  ChainDiagramModel result;
  result.segments = segmentsArgument(model["segments"], function);
  result.totalSigned = numberArgument(model["totalSigned"]).value_or(0);
  result.nominalTotalSigned = numberArgument(model["nominalTotalSigned"]).value_or(0);
  result.nominalGap = numberArgument(model["nominalGap"]);
  result.specLower = limitArgument(model["specLower"]);
  result.specUpper = limitArgument(model["specUpper"]);
  result.isEmpty = result.segments.empty();
  return result;
}

std::optional<double> optionalNumber(const val& value) {
  return numberArgument(value);
}

// A missing or non-numeric member becomes NaN rather than an error; it is left to the chart
// geometry to deal with NaN.
ChartMapping mappingArgument(const val& mapping, const char* function) {
  const Json record = objectArgument(mapping, function, "mapping");
  const auto number = [&](const char* key) {
    return numberMember(record, key).value_or(std::nan(""));
  };
  return {number("xMin"), number("span"), number("mean"), number("sigma")};
}

std::vector<ChartPoint> pointsArgument(const val& points, const char* function) {
  return listArgument<kPointFields>(points, function);
}

// --- writing records ---

Json optionalJson(const std::optional<double>& value) {
  // Missing values are written as JSON null, so the member is present on the page with a null
  // value.
  return value ? Json(*value) : Json(nullptr);
}

Json optionalJson(const std::optional<std::string>& value) {
  return value ? Json(*value) : Json(nullptr);
}

// These keys are the names kSegmentFields reads, so the two must change together.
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

// isEmpty is written out here, although modelArgument ignores it on the way back.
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

// The padding crosses as a nested record with four sides.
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

// Unlike the other records, a missing hole centre leaves its member out altogether instead of
// writing null.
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

// Markers that could not be computed are written as null, not as an empty record.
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

// No text gives undefined, never an empty string, so the page can tell "nothing to draw" apart
// from a drawing.
val textOrUndefined(const std::optional<std::string>& text) {
  return text ? markupText(*text) : val::undefined();
}

// --- exported functions ---

val segmentValueJs(val row) {
  // The row is read through the diagram row table, so only the fields the diagram reads reach
  // segmentValue.
  return val(segmentValue(diagramRowArgument(row, "segmentValue")));
}
val segmentSignJs(val row) {
  return val(segmentSign(diagramRowArgument(row, "segmentSign")));
}
val buildChainDiagramModelJs(val rows, val spec, val nominalGap) {
  return toJs(modelJson(buildChainDiagramModel(diagramRowsArgument(rows, "buildChainDiagramModel"),
                                               specArgument(spec, "buildChainDiagramModel"),
                                               optionalNumber(nominalGap))));
}
val groupDiagramRowsJs(val segments) {
  return toJs(rowsJson(groupDiagramRows(segmentsArgument(segments, "groupDiagramRows"))));
}
val holeRadiusJs(val segment) {
  return val(holeRadius(segmentArgument(segment, "holeRadius")));
}
// The index must be a whole position in the list: with 3 segments, 0 to 2 pass, while 3, -1 and
// 1.5 throw. NaN fails only the last test, since floor(NaN) is NaN and NaN != NaN, so NaN throws
// too.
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
// A missing or non-numeric width falls back to kDiagramWidth, as the caption does below.
val layoutChainDiagramJs(val model, val width) {
  return toJs(layoutJson(layoutChainDiagram(modelArgument(model, "layoutChainDiagram"),
                                            numberArgument(width).value_or(kDiagramWidth))));
}
val formatDiagramNumberJs(double value) {
  return val(formatDiagramNumber(value));
}
val signedSegmentLabelJs(val segment) {
  return val(signedSegmentLabel(segmentArgument(segment, "signedSegmentLabel")));
}
val fitSegmentLabelJs(val segment) {
  return val(fitSegmentLabel(segmentArgument(segment, "fitSegmentLabel")));
}
// Returns the markup text, or undefined when the render gives none.
val renderChainDiagramMarkupJs(val rows, val spec, val analysis, val locale) {
  return textOrUndefined(
      renderChainDiagramMarkup({diagramRowsArgument(rows, "renderChainDiagramMarkup"),
                                specArgument(spec, "renderChainDiagramMarkup"),
                                diagramAnalysisArgument(analysis), localeOr(locale)}));
}
// Where the report's drawing may be cut across over pages, as {y, betweenRows} records.
val chainDiagramCutsJs(val rows, val spec, val analysis) {
  // The cuts are read with no locale, unlike the drawing.
  Json cuts = Json::array();
  for (const DiagramCut& cut : chainDiagramCuts({diagramRowsArgument(rows, "chainDiagramCuts"),
                                                 specArgument(spec, "chainDiagramCuts"),
                                                 diagramAnalysisArgument(analysis)})) {
    cuts.push_back({{"y", cut.y}, {"betweenRows", cut.betweenRows}});
  }
  return toJs(cuts);
}
// The on-screen drawing, drawn once an edit: its size, the svg element without its caption and
// the caption, as trees (drawing_crossing.hpp); undefined when no row has content.
val drawChainDiagramJs(val rows, val spec, val analysis, val locale) {
  // The four members are set only when parts exist; otherwise the page receives undefined.
  const std::optional<ChainDiagramParts> parts = chainDiagramParts(
      {diagramRowsArgument(rows, "drawChainDiagram"), specArgument(spec, "drawChainDiagram"),
       diagramAnalysisArgument(analysis), localeOr(locale)});
  if (!parts) return val::undefined();
  val drawing = val::object();
  drawing.set("width", parts->width);
  drawing.set("height", parts->height);
  drawing.set("svg", drawingTree(parts->svg));
  drawing.set("caption", drawingTree(parts->caption));
  return drawing;
}
// The caption's text and size alone, for a change of the tolerances it prints and nothing else.
val chainDiagramCaptionJs(val analysis, val layoutWidth, val locale) {
  // Reads only the analysis figures and the width, never the rows, so a change to the tolerances
  // alone needs no rows to cross.
  const DiagramCaption caption =
      chainDiagramCaption(diagramAnalysisArgument(analysis),
                          numberArgument(layoutWidth).value_or(kDiagramWidth), localeOr(locale));
  val out = val::object();
  out.set("text", caption.text);
  out.set("fontSize", caption.fontSize);
  return out;
}

// A missing geometry comes back as null here, as it does from computeCapabilityMarkers and
// areaPath, whereas the render and view functions give undefined; the page has to check for the
// one each function gives.
val buildDistributionGeometryJs(val analysis, val lower, val upper) {
  const std::optional<DistributionGeometry> geometry = buildDistributionGeometry(
      chartAnalysisArgument(analysis), limitArgument(lower), limitArgument(upper));
  return geometry ? toJs(geometryJson(*geometry)) : val::null();
}
val computeCapabilityMarkersJs(val mean, val sigma, val lower, val upper, val cpk, val target,
                               val mapping, val lowerX, val upperX) {
  // cpk follows the same rule as chartAnalysisArgument; the limits cross as optional numbers
  // rather than as limit values.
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
  // A values argument that is not an array counts as an empty list, and entries that are not
  // numbers are dropped: [1, "x", 2] gives the breakpoints 1 and 2.
  std::vector<double> numbers;
  if (values.isArray()) {
    for (const Json& value : fromJs(values)) {
      if (value.is_number()) numbers.push_back(value.get<double>());
    }
  }
  return toJs(pointsJson(insertBreakpoints(pointsArgument(points, "insertBreakpoints"), numbers,
                                           mappingArgument(mapping, "insertBreakpoints"))));
}
// Only the points go through the record layout; the five numbers are plain doubles from embind.
val areaPathJs(val points, double baseY, double from, double to, double firstX, double lastX) {
  const std::optional<std::string> path =
      areaPath(pointsArgument(points, "areaPath"), baseY, from, to, firstX, lastX);
  return path ? val(*path) : val::null();
}
val renderDistributionChartSvgJs(val analysis, val lower, val upper, val locale) {
  return textOrUndefined(renderDistributionChartSvg(chartAnalysisArgument(analysis),
                                                    limitArgument(lower), limitArgument(upper),
                                                    localeOr(locale)));
}
// Each shape's attribute names and values are copied as given, onto a fresh object per shape. The
// line index becomes a double because the page reads it as a number.
val chartViewJs(const DistributionChartView& view) {
  val shapes = val::array();
  for (const ChartShape& shape : view.shapes) {
    val attributes = val::object();
    for (const auto& [name, value] : shape.attributes) attributes.set(name, value);
    val record = val::object();
    record.set("tag", std::string(shape.tag));
    record.set("attributes", attributes);
    shapes.call<void>("push", record);
  }
  val labels = val::array();
  for (const ScreenChartLabel& label : view.labels) {
    val record = val::object();
    record.set("text", label.text);
    record.set("fill", label.fill);
    record.set("left", label.left);
    record.set("line", static_cast<double>(label.line));
    labels.call<void>("push", record);
  }
  val out = val::object();
  out.set("viewBox", view.viewBox);
  out.set("width", view.width);
  out.set("height", view.height);
  out.set("baseY", view.baseY);
  out.set("labelSize", view.labelSize);
  out.set("ariaLabel", view.ariaLabel);
  out.set("shapes", shapes);
  out.set("labels", labels);
  return out;
}
// A missing width reads as 0 pixels; it is left to distributionChartView to decide what a zero
// width gives.
val distributionChartViewJs(val analysis, val lower, val upper, val locale, val widthPx) {
  const std::optional<DistributionChartView> view = distributionChartView(
      chartAnalysisArgument(analysis), limitArgument(lower), limitArgument(upper), localeOr(locale),
      numberArgument(widthPx).value_or(0));
  return view ? chartViewJs(*view) : val::undefined();
}
val formatChartNumberJs(double value) {
  return val(formatChartNumber(value));
}

}  // namespace

// The record lists are published as the module starts, so their ids are set before the page can
// call any function that reads them.
EMSCRIPTEN_BINDINGS(quorvel_visuals) {
  publishRecordLists();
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
  exportFunction<&chainDiagramCutsJs>("chainDiagramCuts");
  exportFunction<&drawChainDiagramJs, 3>("drawChainDiagram");
  exportFunction<&chainDiagramCaptionJs, 2>("chainDiagramCaption");
  exportFunction<&buildDistributionGeometryJs, 1>("buildDistributionGeometry");
  exportFunction<&computeCapabilityMarkersJs, 7>("computeCapabilityMarkers");
  exportFunction<&insertBreakpointsJs>("insertBreakpoints");
  exportFunction<&areaPathJs>("areaPath");
  exportFunction<&renderDistributionChartSvgJs, 1>("renderDistributionChartSvg");
  exportFunction<&distributionChartViewJs, 1>("distributionChartView");
  exportFunction<&formatChartNumberJs>("formatChartNumber");
}

}  // namespace quorvel::wasm
