/*
 * Moves data between loosely typed documents and the engine's records. readRecord and writeRecord
 * walk the field table recordFields<Record> in order, and each field's member pointer, held in a
 * variant, selects how it is read or written: plain text, a code from a fixed list, optional text,
 * optional number or limit. Reading relies on readText, readNumber and readCode, which map wrong
 * types to text, missing or the first code instead of failing, and memberOf turns absent members
 * into null. Result records are written as fixed objects, with NumberOrNA fields going through
 * their own toJson.
 */
#include "model/engine_records.hpp"

#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/record_fields.hpp"
#include "i18n/js_number.hpp"
#include "model/document.hpp"
#include "model/limit_value.hpp"

namespace quorvel {
namespace {

// Null, which includes a missing member, gives nullopt; any other value gives its text, so true
// reads as "true".
std::optional<std::string> readOptionalText(const Json& value) {
  if (value.is_null()) return std::nullopt;
  return readText(value);
}

// One member of a document into its field, by the field's kind (see engine/record_fields.hpp).
template <typename Record>
void readField(Record& record, const RecordField<Record>& field, const Json& document) {
  // memberOf gives null both for an absent member and for a document that is not an object, so the
  // latter reads as all defaults.
  const Json& value = memberOf(document, field.name);
  std::visit(
      [&](auto member) {
        // The lambda is instantiated once per member-pointer type in the variant, and if constexpr
        // picks the branch for that field's value type.
        auto& target = record.*member;
        using Value = std::remove_reference_t<decltype(target)>;
        if constexpr (std::is_same_v<Value, std::string>) {
          // A missing text keeps the record's default.
          if (!field.codes.empty()) {
            // Code fields are always overwritten: a missing or unknown value becomes the first
            // code.
            target = readCode(value, field.codes);
          } else if (!value.is_null()) {
            target = readText(value);
          }
        } else if constexpr (std::is_same_v<Value, std::optional<std::string>>) {
          // Unlike plain texts, an optional text is reset to nullopt when the member is missing.
          target = readOptionalText(value);
        } else if constexpr (std::is_same_v<Value, std::optional<double>>) {
          // Only true numbers count: the text "8" reads as missing.
          target = readNumber(value);
        } else {
          // A limit reads as it would from a file: null, missing and anything unreadable are "NA".
          target = toLimitValue(value);
        }
      },
      field.member);
}

template <typename Record>
Record readRecord(const Json& document) {
  Record record;
  for (const RecordField<Record>& field : recordFields<Record>) readField(record, field, document);
  return record;
}

// One field of a record as a document member; an absent text is left out.
template <typename Record>
void writeField(const Record& record, const RecordField<Record>& field, Json& document) {
  std::visit(
      [&](auto member) {
        const auto& value = record.*member;
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::string>) {
          appendNewMember(document, std::string(field.name), value);
        } else if constexpr (std::is_same_v<Value, std::optional<std::string>>) {
          // An absent optional text leaves the key out, while an absent number below is written as
          // null so its key remains.
          if (value) appendNewMember(document, std::string(field.name), *value);
        } else if constexpr (std::is_same_v<Value, std::optional<double>>) {
          appendNewMember(document, std::string(field.name), value ? Json(*value) : Json());
        } else {
          appendNewMember(document, std::string(field.name), toJson(value));
        }
      },
      field.member);
}

template <typename Record>
Json writeRecord(const Record& record) {
  Json document = Json::object();
  // Members are appended in table order, which fixes the key order of the written document.
  for (const RecordField<Record>& field : recordFields<Record>) {
    writeField(record, field, document);
  }
  return document;
}

}  // namespace

std::optional<double> readNumber(const Json& value) {
  // Any numeric kind, integer or floating, comes back as a double.
  if (value.is_number()) return value.get<double>();
  return std::nullopt;
}

std::string_view readCode(const Json& value, FieldCodes codes) {
  if (value.is_string()) {
    for (std::string_view code : codes) {
      // The match is exact and case-sensitive, and the returned view points into codes, not into
      // the document.
      if (value.get_ref<const std::string&>() == code) return code;
    }
  }
  // codes must hold at least one entry, since front() is read for any non-string or unlisted
  // value.
  return codes.front();
}

std::string readText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return jsNumberText(value.get<double>());
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  // Null, arrays and objects all read as the empty text.
  return "";
}

ChainHeader readChainHeader(const Json& header) {
  return readRecord<ChainHeader>(header);
}

Specification readSpecification(const Json& specification) {
  return readRecord<Specification>(specification);
}

ChainRow readChainRow(const Json& row) {
  return readRecord<ChainRow>(row);
}

std::vector<ChainRow> readChainRows(const Json& rows) {
  std::vector<ChainRow> result;
  // A non-array gives no rows; each array element is read, even one that is not an object, which
  // then yields a default row.
  if (!rows.is_array()) return result;
  result.reserve(rows.size());
  for (const Json& row : rows) result.push_back(readChainRow(row));
  return result;
}

ChainWorkingCopy readWorkingCopy(const Json& holder) {
  return {readChainHeader(memberOf(holder, "header")),
          readSpecification(memberOf(holder, "specification")),
          readChainRows(memberOf(holder, "chainRows"))};
}

HoleShaftSegment readHoleShaftSegment(const Json& segment) {
  HoleShaftSegment result;
  // Missing or non-numeric ends read as 0.
  result.start = readNumber(memberOf(segment, "start")).value_or(0);
  result.end = readNumber(memberOf(segment, "end")).value_or(0);
  result.shaftHoleAlign = getShaftHoleAlign(readOptionalText(memberOf(segment, "shaftHoleAlign")));
  result.shaftHoleOrder = readText(memberOf(segment, "shaftHoleOrder"));
  // An order that reads as empty (missing, null, array, object or "") becomes hole-first.
  if (result.shaftHoleOrder.empty()) result.shaftHoleOrder = "hole-first";
  result.holeNominal = readNumber(memberOf(segment, "holeNominal"));
  result.shaftNominal = readNumber(memberOf(segment, "shaftNominal"));
  return result;
}

HoleShaftGeometry readHoleShaftGeometry(const Json& geometry) {
  const auto number = [&](const char* key) {
    return readNumber(memberOf(geometry, key)).value_or(0);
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
  for (const Json& position : memberOf(geometry, "diagramPathMm")) {
    // An entry that is not a number becomes 0, keeping the positions of the rest.
    result.diagramPathMm.push_back(readNumber(position).value_or(0));
  }
  return result;
}

Json toJson(const NumberOrNA& value) {
  return value.isNA() ? Json("NA") : Json(value.value());
}

Json toJson(const ChainHeader& header) {
  return writeRecord(header);
}

Json toJson(const Specification& specification) {
  return writeRecord(specification);
}

Json toJson(const ChainRow& row) {
  return writeRecord(row);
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
  // Plain double fields are written as numbers, while the NumberOrNA fields go through toJson so
  // NA appears as the text NA.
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
  // Each limit is written as its number or as the text NA.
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
