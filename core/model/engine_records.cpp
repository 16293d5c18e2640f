#include "model/engine_records.hpp"

#include "i18n/js_number.hpp"
#include "model/limit_value.hpp"

namespace quorvel {
namespace {

const Json& member(const Json& object, const char* key) {
  static const Json kNull;
  if (!object.is_object()) return kNull;
  const auto it = object.find(key);
  return it == object.end() ? kNull : *it;
}

bool has(const Json& object, const char* key) {
  return !member(object, key).is_null();
}

std::optional<std::string> readOptionalText(const Json& value) {
  if (value.is_null()) return std::nullopt;
  return readText(value);
}

// Present values replace the record's defaults; missing and null keep them.
void readNumberInto(std::optional<double>& field, const Json& object, const char* key) {
  if (has(object, key)) field = readNumber(member(object, key));
}

void readTextInto(std::string& field, const Json& object, const char* key) {
  if (has(object, key)) field = readText(member(object, key));
}

}  // namespace

std::optional<double> readNumber(const Json& value) {
  if (value.is_number()) return value.get<double>();
  return std::nullopt;
}

std::string readText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return jsNumberText(value.get<double>());
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  return "";
}

ChainHeader readChainHeader(const Json& header) {
  ChainHeader result;
  readTextInto(result.projectName, header, "projectName");
  readTextInto(result.responsibleDesigners, header, "responsibleDesigners");
  readTextInto(result.date, header, "date");
  readTextInto(result.calculatedInterface, header, "calculatedInterface");
  readTextInto(result.axis, header, "axis");
  readTextInto(result.interfaceId, header, "interfaceId");
  readTextInto(result.documentCode, header, "documentCode");
  readTextInto(result.version, header, "version");
  readTextInto(result.notes, header, "notes");
  return result;
}

Specification readSpecification(const Json& specification) {
  Specification result;
  // A limit reads as it would from a file: null, missing and anything unreadable are "NA".
  result.lowerLimit = toLimitValue(member(specification, "lowerLimit"));
  result.upperLimit = toLimitValue(member(specification, "upperLimit"));
  result.gasketNominalGap = readNumber(member(specification, "gasketNominalGap"));
  result.gasketTolerance = readNumber(member(specification, "gasketTolerance"));
  result.stackUpVariation = readNumber(member(specification, "stackUpVariation"));
  result.gasketMinCompressionPct = readNumber(member(specification, "gasketMinCompressionPct"));
  result.gasketMaxCompressionPct = readNumber(member(specification, "gasketMaxCompressionPct"));
  readTextInto(result.objectiveType, specification, "objectiveType");
  result.targetCpk = readNumber(member(specification, "targetCpk"));
  return result;
}

ChainRow readChainRow(const Json& row) {
  ChainRow result;
  result.id = readText(member(row, "id"));
  const Json& itemType = member(row, "itemType");
  result.itemType = itemType.is_string() && itemType == "shaft-hole" ? "shaft-hole" : "linear";
  result.no = readNumber(member(row, "no"));
  readTextInto(result.partCode, row, "partCode");
  readTextInto(result.description, row, "description");
  readTextInto(result.shaftPartCode, row, "shaftPartCode");
  readTextInto(result.shaftDescription, row, "shaftDescription");
  result.nominalDim = readNumber(member(row, "nominalDim"));
  result.dimTolerance = readNumber(member(row, "dimTolerance"));
  readNumberInto(result.direction, row, "direction");
  result.cp = readNumber(member(row, "cp"));
  result.holeNominal = readNumber(member(row, "holeNominal"));
  result.holeTolerance = readNumber(member(row, "holeTolerance"));
  result.holeCp = readNumber(member(row, "holeCp"));
  result.shaftNominal = readNumber(member(row, "shaftNominal"));
  result.shaftTolerance = readNumber(member(row, "shaftTolerance"));
  result.shaftCp = readNumber(member(row, "shaftCp"));
  result.shaftHoleAlign = readOptionalText(member(row, "shaftHoleAlign"));
  result.shaftHoleOrder = readOptionalText(member(row, "shaftHoleOrder"));
  return result;
}

std::vector<ChainRow> readChainRows(const Json& rows) {
  std::vector<ChainRow> result;
  if (!rows.is_array()) return result;
  result.reserve(rows.size());
  for (const Json& row : rows) result.push_back(readChainRow(row));
  return result;
}

ChainWorkingCopy readWorkingCopy(const Json& holder) {
  return {readChainHeader(member(holder, "header")),
          readSpecification(member(holder, "specification")),
          readChainRows(member(holder, "chainRows"))};
}

HoleShaftSegment readHoleShaftSegment(const Json& segment) {
  HoleShaftSegment result;
  result.start = readNumber(member(segment, "start")).value_or(0);
  result.end = readNumber(member(segment, "end")).value_or(0);
  result.shaftHoleAlign = getShaftHoleAlign(readOptionalText(member(segment, "shaftHoleAlign")));
  result.shaftHoleOrder = readText(member(segment, "shaftHoleOrder"));
  if (result.shaftHoleOrder.empty()) result.shaftHoleOrder = "hole-first";
  result.holeNominal = readNumber(member(segment, "holeNominal"));
  result.shaftNominal = readNumber(member(segment, "shaftNominal"));
  return result;
}

HoleShaftGeometry readHoleShaftGeometry(const Json& geometry) {
  const auto number = [&](const char* key) {
    return readNumber(member(geometry, key)).value_or(0);
  };
  HoleShaftGeometry result{number("segmentStartMm"),
                           number("segmentEndMm"),
                           number("holeCenterMm"),
                           number("shaftCenterMm"),
                           number("firstRowCenterMm"),
                           number("secondRowCenterMm"),
                           number("diagramFirstRowCenterMm"),
                           number("diagramSecondRowCenterMm"),
                           number("diagramShiftMm"),
                           {}};
  for (const Json& position : member(geometry, "diagramPathMm")) {
    result.diagramPathMm.push_back(readNumber(position).value_or(0));
  }
  return result;
}

Json toJson(const NumberOrNA& value) {
  return value.isNA() ? Json("NA") : Json(value.value());
}

Json toJson(const RowMetrics& metrics) {
  return Json{{"variance", metrics.variance},
              {"stdDeviation", metrics.stdDeviation},
              {"effectOnTotal", metrics.effectOnTotal}};
}

Json toJson(const RowMetricsMap& metrics) {
  // The map holds each id once, so the members go in as they come.
  Json out = Json::object();
  out.get_ref<Json::object_t&>().reserve(metrics.size());
  for (const auto& [id, entry] : metrics) appendNewMember(out, id, toJson(entry));
  return out;
}

Json toJson(const AnalysisResult& r) {
  Json out = Json::object();
  out["worstCaseTolerance"] = r.worstCaseTolerance;
  out["rssTolerance"] = r.rssTolerance;
  out["rowMetrics"] = toJson(r.rowMetrics);
  out["nominalGap"] = r.nominalGap;
  out["analysisOutcome"] = r.analysisOutcome;
  out["gasketCompressionWorstPct"] = toJson(r.gasketCompressionWorstPct);
  out["gasketCompressionStatPct"] = toJson(r.gasketCompressionStatPct);
  out["gasketCompressionMinPct"] = toJson(r.gasketCompressionMinPct);
  out["gasketCompressionMidPct"] = toJson(r.gasketCompressionMidPct);
  out["gasketCompressionMaxPct"] = toJson(r.gasketCompressionMaxPct);
  out["sigmaTotal"] = r.sigmaTotal;
  out["mean"] = r.mean;
  out["cp"] = toJson(r.cp);
  out["cpk"] = toJson(r.cpk);
  out["targetCpk"] = r.targetCpk;
  out["resultLowerWC"] = r.resultLowerWC;
  out["resultUpperWC"] = r.resultUpperWC;
  out["resultLowerRSS1Sigma"] = r.resultLowerRSS1Sigma;
  out["resultUpperRSS1Sigma"] = r.resultUpperRSS1Sigma;
  out["resultLowerRSS"] = r.resultLowerRSS;
  out["resultUpperRSS"] = r.resultUpperRSS;
  return out;
}

Json toJson(const SpecLimits& limits) {
  return Json{{"lower", toJson(limits.lower)}, {"upper", toJson(limits.upper)}};
}

Json toJson(const HoleShaftGeometry& g) {
  return Json{{"segmentStartMm", g.segmentStartMm},
              {"segmentEndMm", g.segmentEndMm},
              {"holeCenterMm", g.holeCenterMm},
              {"shaftCenterMm", g.shaftCenterMm},
              {"firstRowCenterMm", g.firstRowCenterMm},
              {"secondRowCenterMm", g.secondRowCenterMm},
              {"diagramFirstRowCenterMm", g.diagramFirstRowCenterMm},
              {"diagramSecondRowCenterMm", g.diagramSecondRowCenterMm},
              {"diagramShiftMm", g.diagramShiftMm},
              {"diagramPathMm", g.diagramPathMm}};
}

Json toJson(const DiagramArrowSegment& arrow) {
  return Json{{"fromMm", arrow.fromMm}, {"toMm", arrow.toMm}, {"hasArrowhead", arrow.hasArrowhead}};
}

}  // namespace quorvel
