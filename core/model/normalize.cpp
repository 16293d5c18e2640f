#include "model/normalize.hpp"

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/gasket.hpp"
#include "engine/record_fields.hpp"
#include "i18n/js_whitespace.hpp"
#include "i18n/translate.hpp"
#include "model/defaults.hpp"
#include "model/document.hpp"
#include "model/engine_records.hpp"
#include "model/limit_value.hpp"
#include "model/project_limits.hpp"

namespace quorvel {
namespace {

bool isExactly(const Json& value, std::string_view text) {
  return value.is_string() && value.get_ref<const std::string&>() == text;
}

// A text field's value: a text as it is, a number or a flag as JavaScript's String() writes it;
// nothing for null, lists and objects.
std::optional<std::string> toTextValue(const Json& value) {
  if (value.is_string() || value.is_number() || value.is_boolean()) return readText(value);
  return std::nullopt;
}

Json textOr(const Json& value, Json fallback) {
  std::optional<std::string> text = toTextValue(value);
  return text ? Json(std::move(*text)) : std::move(fallback);
}

Json numberOr(const Json& value, Json fallback) {
  const std::optional<double> number = toNumberValue(value);
  if (!number) return fallback;
  return value.is_number() ? value : Json(*number);  // whole numbers stay whole
}

std::string trimmedText(const Json& value) {
  return std::string(trimJsWhitespace(toTextValue(value).value_or("")));
}

// Notes of older files: the requirement and the referenced documents, one blank line apart.
std::string legacyNotes(const Json& header) {
  const std::string requirement = trimmedText(memberOf(header, "requirementDescription"));
  const std::string documents = trimmedText(memberOf(header, "referencedDocuments"));
  if (requirement.empty()) return documents;
  if (documents.empty()) return requirement;
  return requirement + "\n\n" + documents;
}

// Older files held one combined fit tolerance for a pair.
std::optional<double> fitTolerance(const Json& row) {
  const std::optional<double> combined = toNumberValue(memberOf(row, "holeShaftTolerance"));
  return combined ? combined : toNumberValue(memberOf(row, "fitTolerance"));
}

// +1 or -1 by the sign of the number given, +1 when there is none.
int directionOf(const Json& value) {
  const std::optional<double> number = toNumberValue(value);
  return number && *number < 0 ? -1 : 1;
}

template <typename Record>
bool isOptionalText(const RecordField<Record>& field) {
  return std::holds_alternative<std::optional<std::string> Record::*>(field.member);
}

// A field of a record from outside, brought to its kind (see normalize.hpp); `defaults` is the
// document of a fresh record.
template <typename Record>
Json normalizedMember(const Json& record, const RecordField<Record>& field, const Json& defaults) {
  const Json& value = memberOf(record, field.name);
  if (!field.codes.empty()) return std::string(readCode(value, field.codes));
  const Json& fallback = memberOf(defaults, field.name);
  return std::visit(
      [&](auto member) -> Json {
        using Value = std::remove_cvref_t<decltype(std::declval<Record>().*member)>;
        if constexpr (std::is_same_v<Value, NumberOrNA>) {
          return value.is_null() ? fallback : toJson(toLimitValue(value));
        } else if constexpr (std::is_same_v<Value, std::optional<double>>) {
          return numberOr(value, fallback);
        } else {
          return textOr(value, fallback);
        }
      },
      field.member);
}

// Later duplicates of an id get a new one; `seen` holds the ids handed out so far.
void keepIdUnique(Json& record, std::set<Json>& seen, RandomSource& random) {
  Json& id = record["id"];
  while (!seen.insert(id).second) id = newId(random);
}

Json idOf(const Json& record, RandomSource& random) {
  std::optional<std::string> id = toTextValue(memberOf(record, "id"));
  return id ? std::move(*id) : newId(random);
}

}  // namespace

Json normalizeChainHeader(const Json& header, std::string_view now) {
  const Json defaults = defaultChainHeader("1", now);
  if (!header.is_object()) return defaults;
  Json result = Json::object();
  for (const RecordField<ChainHeader>& field : kChainHeaderFields) {
    result[std::string(field.name)] = normalizedMember(header, field, defaults);
  }
  if (result["notes"] == "") result["notes"] = legacyNotes(header);
  return result;
}

Json normalizeChainRow(const Json& row, RandomSource& random) {
  if (!row.is_object()) throw NormalizeError("normalizeChainRow: a chain row must be an object");
  static const Json defaults = toJson(ChainRow{});
  const bool isPair = isExactly(memberOf(row, "itemType"), "shaft-hole");
  Json result = Json::object();
  result.get_ref<Json::object_t&>().reserve(std::size(kChainRowFields));
  for (const RecordField<ChainRow>& field : kChainRowFields) {
    if (isOptionalText(field) && !isPair) continue;  // the pair's alignment and order
    result[std::string(field.name)] = normalizedMember(row, field, defaults);
  }
  result["id"] = idOf(row, random);
  result["direction"] = directionOf(memberOf(row, "direction"));

  // Older files held one combined fit tolerance for a pair, and one Cp for both its parts.
  if (const std::optional<double> fit = fitTolerance(row)) {
    if (result["holeTolerance"].is_null()) result["holeTolerance"] = std::fabs(*fit) / 2;
    if (result["shaftTolerance"].is_null()) result["shaftTolerance"] = 0;
  }
  for (const char* partCp : {"holeCp", "shaftCp"}) {
    if (!toNumberValue(memberOf(row, partCp))) result[partCp] = result["cp"];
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
  result["id"] = idOf(chain, random);
  result["header"] = normalizeChainHeader(memberOf(chain, "header"), now);
  result["specification"] = normalizeSpecification(memberOf(chain, "specification"));

  Json rows = Json::array();
  const Json& given = memberOf(chain, "chainRows");
  if (given.is_array()) {
    rows.get_ref<Json::array_t&>().reserve(given.size());
    std::set<Json> seen;
    for (const Json& row : given) {
      Json normalized;
      try {
        normalized = normalizeChainRow(row, random);
      } catch (NormalizeError& error) {
        error.row = rows.size();
        throw;
      }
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
  checkProjectCounts(chains);
  std::set<Json> seen;
  for (const Json& chain : chains) {
    Json normalized;
    try {
      normalized = normalizeChain(chain, now, random);
    } catch (NormalizeError& error) {
      error.chain = result.size();
      throw;
    }
    keepIdUnique(normalized, seen, random);
    result.push_back(std::move(normalized));
  }
  return result;
}

Json normalizeProject(const Json& project, std::string_view now, RandomSource& random) {
  Json result = Json::object();
  result["version"] = numberOr(memberOf(project, "version"), kProjectVersion);
  result["projectName"] =
      textOr(memberOf(project, "projectName"), translate("zh-CN", "common.unnamedProject"));
  result["createdAt"] = textOr(memberOf(project, "createdAt"), std::string(now));
  result["updatedAt"] = textOr(memberOf(project, "updatedAt"), std::string(now));
  result["chains"] = normalizeChains(memberOf(project, "chains"), now, random);
  return result;
}

}  // namespace quorvel
