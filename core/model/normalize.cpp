#include "model/normalize.hpp"

#include <cmath>
#include <set>
#include <string>

#include "engine/capability.hpp"
#include "i18n/js_whitespace.hpp"
#include "model/defaults.hpp"
#include "model/document.hpp"
#include "model/engine_records.hpp"
#include "model/limit_value.hpp"

namespace quorvel {
namespace {

bool isExactly(const Json& value, std::string_view text) {
  return value.is_string() && value.get_ref<const std::string&>() == text;
}

std::string trimmedText(const Json& value) {
  return std::string(trimJsWhitespace(readText(value)));
}

// Notes of older files: the requirement and the referenced documents, one blank line apart.
std::string legacyNotes(const Json& header) {
  const std::string requirement = trimmedText(memberOf(header, "requirementDescription"));
  const std::string documents = trimmedText(memberOf(header, "referencedDocuments"));
  if (requirement.empty()) return documents;
  if (documents.empty()) return requirement;
  return requirement + "\n\n" + documents;
}

bool isEmptyNotes(const Json& notes) {
  return notes.is_null() || isExactly(notes, "");
}

// Older files held one combined fit tolerance for a pair; only a number is taken as one.
const Json& fitTolerance(const Json& row) {
  const Json& combined = memberOf(row, "holeShaftTolerance");
  return combined.is_null() ? memberOf(row, "fitTolerance") : combined;
}

// Later duplicates of an id get a new one; `seen` holds the ids handed out so far.
void keepIdUnique(Json& record, std::set<Json>& seen, RandomSource& random) {
  Json& id = record["id"];
  while (!seen.insert(id).second) id = newId(random);
}

}  // namespace

Json normalizeChainHeader(const Json& header, std::string_view now) {
  Json result = defaultChainHeader("1", now);
  if (!header.is_object()) return result;
  for (auto& [key, value] : result.items()) {
    const auto it = header.find(key);
    if (it != header.end()) value = *it;
  }
  if (isEmptyNotes(memberOf(header, "notes"))) result["notes"] = legacyNotes(header);
  return result;
}

Json normalizeChainRow(const Json& row, RandomSource& random) {
  if (!row.is_object()) throw NormalizeError("normalizeChainRow: a chain row must be an object");
  const bool isPair = isExactly(memberOf(row, "itemType"), "shaft-hole");
  const Json& fit = fitTolerance(row);
  const bool hasFit = fit.is_number();

  Json result = Json::object();
  result["id"] = isPresent(row, "id") ? memberOf(row, "id") : Json(newId(random));
  result["itemType"] = isPair ? "shaft-hole" : "linear";
  result["no"] = memberOf(row, "no");
  for (const char* text : {"partCode", "description", "shaftPartCode", "shaftDescription"}) {
    result[text] = memberOr(row, text, "");
  }
  result["nominalDim"] = memberOf(row, "nominalDim");
  result["dimTolerance"] = memberOf(row, "dimTolerance");
  result["direction"] = memberOr(row, "direction", 1);
  result["cp"] = memberOr(row, "cp", 1);
  const Json sharedCp = memberOr(row, "cp", 1);
  result["holeNominal"] = memberOf(row, "holeNominal");
  result["holeTolerance"] =
      memberOr(row, "holeTolerance", hasFit ? Json(std::fabs(fit.get<double>()) / 2) : Json());
  result["holeCp"] = memberOr(row, "holeCp", sharedCp);
  result["shaftNominal"] = memberOf(row, "shaftNominal");
  result["shaftTolerance"] = memberOr(row, "shaftTolerance", hasFit ? Json(0) : Json());
  result["shaftCp"] = memberOr(row, "shaftCp", sharedCp);
  if (isPair) {
    const Json& align = memberOf(row, "shaftHoleAlign");
    const bool knownAlign =
        isExactly(align, "left") || isExactly(align, "right") || isExactly(align, "center");
    result["shaftHoleAlign"] = knownAlign ? align : Json("right");
    result["shaftHoleOrder"] =
        isExactly(memberOf(row, "shaftHoleOrder"), "shaft-first") ? "shaft-first" : "hole-first";
  }
  return result;
}

Json normalizeSpecification(const Json& specification) {
  const Json& s = specification;
  Json result = Json::object();
  result["lowerLimit"] = toJson(toLimitValue(memberOr(s, "lowerLimit", -1)));
  result["upperLimit"] = toJson(toLimitValue(memberOr(s, "upperLimit", 1)));
  for (const char* gasket : {"gasketNominalGap", "gasketTolerance", "stackUpVariation",
                             "gasketMinCompressionPct", "gasketMaxCompressionPct"}) {
    result[gasket] = memberOf(s, gasket);
  }
  result["targetCpk"] = memberOr(s, "targetCpk", 1.5);
  const bool isGasket = isExactly(memberOf(s, "objectiveType"), "gasket-compression");
  result["objectiveType"] = isGasket ? "gasket-compression" : "limits";
  if (isGasket) {
    // Stored limits are not trusted: the gasket data decides them.
    const SpecLimits limits = gasketSpecLimits(
        readNumber(result["gasketNominalGap"]), readNumber(result["gasketMinCompressionPct"]),
        readNumber(result["gasketMaxCompressionPct"]), readNumber(result["gasketTolerance"]));
    result["lowerLimit"] = toJson(limits.lower);
    result["upperLimit"] = toJson(limits.upper);
  }
  return result;
}

Json normalizeChain(const Json& chain, std::string_view now, RandomSource& random) {
  if (!chain.is_object()) throw NormalizeError("normalizeChain: a chain must be an object");
  Json result = Json::object();
  result["id"] = isPresent(chain, "id") ? memberOf(chain, "id") : Json(newId(random));
  result["header"] = normalizeChainHeader(memberOf(chain, "header"), now);
  result["specification"] = normalizeSpecification(memberOf(chain, "specification"));

  Json rows = Json::array();
  const Json& given = memberOf(chain, "chainRows");
  if (given.is_array()) {
    std::set<Json> seen;
    for (const Json& row : given) {
      Json normalized = normalizeChainRow(row, random);
      if (normalized["no"].is_null()) normalized["no"] = rows.size() + 1;
      keepIdUnique(normalized, seen, random);
      rows.push_back(std::move(normalized));
    }
  }
  result["chainRows"] = std::move(rows);
  return result;
}

Json normalizeChains(const Json& chains, std::string_view now, RandomSource& random) {
  Json result = Json::array();
  if (!chains.is_array()) return result;
  std::set<Json> seen;
  for (const Json& chain : chains) {
    Json normalized = normalizeChain(chain, now, random);
    keepIdUnique(normalized, seen, random);
    result.push_back(std::move(normalized));
  }
  return result;
}

}  // namespace quorvel
