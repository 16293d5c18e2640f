#include "model/normalize.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <span>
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

// Where the unread numbers of the record being normalised are listed: its chain, and its row
// (none for the specification).
struct UnreadPlace {
  UnreadNumbers& list;
  std::size_t chain;
  std::optional<std::size_t> row;
};

// What a number field holds that reads as no number (see UnreadNumber), as a text; nothing for a
// number, an empty text, null, a limit's "NA", a list or an object.
std::optional<std::string> unreadText(const Json& value, bool isLimit) {
  if (value.is_boolean() || (value.is_number() && !toNumberValue(value))) return readText(value);
  if (!value.is_string() || toNumberValue(value)) return std::nullopt;
  const std::string_view trimmed = trimJsWhitespace(value.get_ref<const std::string&>());
  if (trimmed.empty() || (isLimit && trimmed == "NA")) return std::nullopt;
  return value.get<std::string>();
}

// Whether the list holds `field` among the entries from `from` on (those of one record).
bool listedFrom(const UnreadPlace* unread, std::size_t from, std::string_view field) {
  if (!unread) return false;
  for (std::size_t i = from; i < unread->list.size(); ++i)
    if (unread->list[i].field == field) return true;
  return false;
}

std::size_t listedCount(const UnreadPlace* unread) {
  return unread ? unread->list.size() : 0;
}

// The number fields that a row shows, by its kind; its number on both kinds.
bool rowShows(bool isPair, std::string_view field) {
  static constexpr std::string_view kLinear[] = {"no", "nominalDim", "dimTolerance", "cp"};
  static constexpr std::string_view kPair[] = {
      "no", "holeNominal", "holeTolerance", "holeCp", "shaftNominal", "shaftTolerance", "shaftCp"};
  const std::span<const std::string_view> shown =
      isPair ? std::span<const std::string_view>(kPair) : kLinear;
  return std::find(shown.begin(), shown.end(), field) != shown.end();
}

// The number fields that a specification shows, by its objective; the target on both.
bool specificationShows(bool isGasket, std::string_view field) {
  static constexpr std::string_view kLimits[] = {"lowerLimit", "upperLimit", "targetCpk"};
  static constexpr std::string_view kGasket[] = {"gasketNominalGap", "gasketTolerance",
                                                 "gasketMinCompressionPct",
                                                 "gasketMaxCompressionPct", "targetCpk"};
  const std::span<const std::string_view> shown =
      isGasket ? std::span<const std::string_view>(kGasket) : kLimits;
  return std::find(shown.begin(), shown.end(), field) != shown.end();
}

// A field of a record from outside, brought to its kind (see normalize.hpp); `defaults` is the
// document of a fresh record. Given `unread`, a number field holding an unread number is listed
// there and comes out empty.
template <typename Record>
Json normalizedMember(const Json& record, const RecordField<Record>& field, const Json& defaults,
                      const UnreadPlace* unread = nullptr) {
  const Json& value = memberOf(record, field.name);
  if (!field.codes.empty()) return std::string(readCode(value, field.codes));
  const Json& fallback = memberOf(defaults, field.name);
  return std::visit(
      [&](auto member) -> Json {
        using Value = std::remove_cvref_t<decltype(std::declval<Record>().*member)>;
        constexpr bool isLimit = std::is_same_v<Value, NumberOrNA>;
        if constexpr (isLimit || std::is_same_v<Value, std::optional<double>>) {
          if (unread) {
            if (std::optional<std::string> text = unreadText(value, isLimit)) {
              unread->list.push_back(
                  {unread->chain, unread->row, std::string(field.name), std::move(*text)});
              return isLimit ? Json("NA") : Json(nullptr);
            }
          }
        }
        if constexpr (isLimit) {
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

namespace {

Json normalizedRow(const Json& row, RandomSource& random, const UnreadPlace* unread) {
  if (!row.is_object()) throw NormalizeError("normalizeChainRow: a chain row must be an object");
  static const Json defaults = toJson(ChainRow{});
  const bool isPair = isExactly(memberOf(row, "itemType"), "shaft-hole");
  // Which of the fields each kind of row shows, looked up once rather than on every row.
  static const auto shown = [] {
    std::array<std::array<bool, std::size(kChainRowFields)>, 2> flags{};
    for (std::size_t i = 0; i < std::size(kChainRowFields); ++i) {
      flags[0][i] = rowShows(false, kChainRowFields[i].name);
      flags[1][i] = rowShows(true, kChainRowFields[i].name);
    }
    return flags;
  }();
  const std::size_t firstUnread = listedCount(unread);
  Json result = Json::object();
  result.get_ref<Json::object_t&>().reserve(std::size(kChainRowFields));
  for (std::size_t i = 0; i < std::size(kChainRowFields); ++i) {
    const RecordField<ChainRow>& field = kChainRowFields[i];
    if (isOptionalText(field) && !isPair) continue;  // the pair's alignment and order
    result[std::string(field.name)] =
        normalizedMember(row, field, defaults, shown[isPair][i] ? unread : nullptr);
  }
  result["id"] = idOf(row, random);
  result["direction"] = directionOf(memberOf(row, "direction"));

  // Older files held one combined fit tolerance for a pair, and one Cp for both its parts; a
  // field whose own text was kept stays empty.
  const auto stays = [&](const char* field) { return listedFrom(unread, firstUnread, field); };
  if (const std::optional<double> fit = fitTolerance(row)) {
    if (result["holeTolerance"].is_null() && !stays("holeTolerance"))
      result["holeTolerance"] = std::fabs(*fit) / 2;
    if (result["shaftTolerance"].is_null() && !stays("shaftTolerance"))
      result["shaftTolerance"] = 0;
  }
  for (const char* partCp : {"holeCp", "shaftCp"}) {
    if (!toNumberValue(memberOf(row, partCp)) && !stays(partCp)) result[partCp] = result["cp"];
  }
  return result;
}

Json normalizedSpecification(const Json& specification, const UnreadPlace* unread) {
  static const Json defaults = toJson(Specification{});
  Json result = Json::object();
  constexpr const RecordField<Specification>& objectiveType =
      fieldOf<&Specification::objectiveType>();
  // A normalised specification holds the objective type last, after the target.
  Json objective = normalizedMember(specification, objectiveType, defaults);
  const bool isGasket = objective == "gasket-compression";
  for (const RecordField<Specification>& field : kSpecificationFields) {
    if (field.name == objectiveType.name) continue;
    result[std::string(field.name)] =
        normalizedMember(specification, field, defaults,
                         specificationShows(isGasket, field.name) ? unread : nullptr);
  }
  result["objectiveType"] = std::move(objective);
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

// A chain through normalizeChain; given `unread`, its unread numbers are listed under `index`.
Json normalizedChain(const Json& chain, std::string_view now, RandomSource& random,
                     UnreadNumbers* unread, std::size_t index) {
  if (!chain.is_object()) throw NormalizeError("normalizeChain: a chain must be an object");
  std::optional<UnreadPlace> place;
  if (unread) place.emplace(UnreadPlace{*unread, index, std::nullopt});
  Json result = Json::object();
  result["id"] = idOf(chain, random);
  result["header"] = normalizeChainHeader(memberOf(chain, "header"), now);
  result["specification"] =
      normalizedSpecification(memberOf(chain, "specification"), place ? &*place : nullptr);

  Json rows = Json::array();
  const Json& given = memberOf(chain, "chainRows");
  if (given.is_array()) {
    rows.get_ref<Json::array_t&>().reserve(given.size());
    std::set<Json> seen;
    for (const Json& row : given) {
      if (place) place->row = rows.size();
      const std::size_t firstUnread = listedCount(place ? &*place : nullptr);
      Json normalized;
      try {
        normalized = normalizedRow(row, random, place ? &*place : nullptr);
      } catch (NormalizeError& error) {
        error.row = rows.size();
        throw;
      }
      if (normalized["no"].is_null() && !listedFrom(place ? &*place : nullptr, firstUnread, "no"))
        normalized["no"] = rows.size() + 1;
      keepIdUnique(normalized, seen, random);
      rows.push_back(std::move(normalized));
    }
  }
  result["chainRows"] = std::move(rows);
  return result;
}

}  // namespace

Json normalizeChainRow(const Json& row, RandomSource& random) {
  return normalizedRow(row, random, nullptr);
}

Json normalizeSpecification(const Json& specification) {
  return normalizedSpecification(specification, nullptr);
}

Json normalizeChain(const Json& chain, std::string_view now, RandomSource& random) {
  return normalizedChain(chain, now, random, nullptr, 0);
}

Json normalizeChains(const Json& chains, std::string_view now, RandomSource& random,
                     UnreadNumbers* unread) {
  Json result = Json::array();
  if (!chains.is_array()) return result;
  checkProjectCounts(chains);
  std::set<Json> seen;
  for (const Json& chain : chains) {
    Json normalized;
    try {
      normalized = normalizedChain(chain, now, random, unread, result.size());
    } catch (NormalizeError& error) {
      error.chain = result.size();
      throw;
    }
    keepIdUnique(normalized, seen, random);
    result.push_back(std::move(normalized));
  }
  return result;
}

Json normalizeProject(const Json& project, std::string_view now, RandomSource& random,
                      UnreadNumbers* unread) {
  Json result = Json::object();
  result["version"] = numberOr(memberOf(project, "version"), kProjectVersion);
  result["projectName"] =
      textOr(memberOf(project, "projectName"), translate("zh-CN", "common.unnamedProject"));
  result["createdAt"] = textOr(memberOf(project, "createdAt"), std::string(now));
  result["updatedAt"] = textOr(memberOf(project, "updatedAt"), std::string(now));
  result["chains"] = normalizeChains(memberOf(project, "chains"), now, random, unread);
  return result;
}

}  // namespace quorvel
