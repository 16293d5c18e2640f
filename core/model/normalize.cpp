#include "model/normalize.hpp"

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include "engine/capability.hpp"
#include "engine/record_fields.hpp"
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

template <typename Record>
bool isOptionalText(const RecordField<Record>& field) {
  return std::holds_alternative<std::optional<std::string> Record::*>(field.member);
}

// A field of a record from outside: a member present as it is (a code only when it is one of its
// field's, else the first), a missing one as the record's default; a limit as toLimitValue
// reads it.
template <typename Record>
Json normalizedMember(const Json& record, const RecordField<Record>& field, const Json& defaults) {
  const Json& value = memberOf(record, field.name);
  if (!field.codes.empty()) return std::string(readCode(value, field.codes));
  const Json& taken = value.is_null() ? memberOf(defaults, field.name) : value;
  if (std::holds_alternative<NumberOrNA Record::*>(field.member)) {
    return toJson(toLimitValue(taken));
  }
  return taken;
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
  static const Json defaults = toJson(ChainRow{});
  const bool isPair = isExactly(memberOf(row, "itemType"), "shaft-hole");
  Json result = Json::object();
  for (const RecordField<ChainRow>& field : kChainRowFields) {
    if (isOptionalText(field) && !isPair) continue;  // the pair's alignment and order
    result[std::string(field.name)] = normalizedMember(row, field, defaults);
  }
  if (!isPresent(row, "id")) result["id"] = newId(random);

  // Older files held one combined fit tolerance for a pair, and one Cp for both its parts.
  const Json& fit = fitTolerance(row);
  if (fit.is_number()) {
    if (!isPresent(row, "holeTolerance"))
      result["holeTolerance"] = std::fabs(fit.get<double>()) / 2;
    if (!isPresent(row, "shaftTolerance")) result["shaftTolerance"] = 0;
  }
  for (const char* partCp : {"holeCp", "shaftCp"}) {
    if (!isPresent(row, partCp)) result[partCp] = result["cp"];
  }
  return result;
}

Json normalizeSpecification(const Json& specification) {
  static const Json defaults = toJson(Specification{});
  Json result = Json::object();
  constexpr const RecordField<Specification>& objectiveType =
      fieldOf<&Specification::objectiveType>();
  for (const RecordField<Specification>& field : kSpecificationFields) {
    if (field.name == objectiveType.name) continue;
    result[std::string(field.name)] = normalizedMember(specification, field, defaults);
  }
  // A normalised specification holds the objective type last, after the target.
  result["objectiveType"] = normalizedMember(specification, objectiveType, defaults);
  if (result["objectiveType"] == "gasket-compression") {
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
