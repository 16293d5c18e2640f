#pragma once

// The field tables of the chain records: every member of ChainHeader, Specification and ChainRow
// with its name in documents (project files, the page's objects), in the order documents hold
// them. The record readers, the defaults, the normaliser and the module's crossings are built
// from these tables, and a test holds the page's type declarations to them; a member added to a
// record without its table entry fails to compile here.
//
// A field's kind follows from its member's type:
//   std::string                 a text; with codes, one of them (any other value reads as the
//                               first)
//   std::optional<std::string>  a text that may be absent: the pair rows' alignment and order,
//                               which linear rows do not hold
//   std::optional<double>       a number, or missing
//   NumberOrNA                  a specification limit, a number or "NA"
// Defaults are the records' own member initialisers.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/number_or_na.hpp"
#include "engine/records.hpp"

namespace quorvel {

using FieldCodes = std::span<const std::string_view>;

// Code lists; the first code is what a value that is none of them reads as.
inline constexpr std::string_view kItemTypeCodes[] = {"linear", "shaft-hole"};
inline constexpr std::string_view kObjectiveTypeCodes[] = {"limits", "gasket-compression"};
inline constexpr std::string_view kShaftHoleAlignCodes[] = {"right", "left", "center"};
inline constexpr std::string_view kShaftHoleOrderCodes[] = {"hole-first", "shaft-first"};

template <typename Record>
using FieldMember = std::variant<std::string Record::*, std::optional<std::string> Record::*,
                                 std::optional<double> Record::*, NumberOrNA Record::*>;

template <typename Record>
struct RecordField {
  std::string_view name;
  FieldMember<Record> member;
  FieldCodes codes = {};
};

inline constexpr RecordField<ChainHeader> kChainHeaderFields[] = {
    {"projectName", &ChainHeader::projectName},
    {"responsibleDesigners", &ChainHeader::responsibleDesigners},
    {"date", &ChainHeader::date},
    {"calculatedInterface", &ChainHeader::calculatedInterface},
    {"axis", &ChainHeader::axis},
    {"interfaceId", &ChainHeader::interfaceId},
    {"documentCode", &ChainHeader::documentCode},
    {"version", &ChainHeader::version},
    {"notes", &ChainHeader::notes},
};

inline constexpr RecordField<Specification> kSpecificationFields[] = {
    {"lowerLimit", &Specification::lowerLimit},
    {"upperLimit", &Specification::upperLimit},
    {"gasketNominalGap", &Specification::gasketNominalGap},
    {"gasketTolerance", &Specification::gasketTolerance},
    {"stackUpVariation", &Specification::stackUpVariation},
    {"gasketMinCompressionPct", &Specification::gasketMinCompressionPct},
    {"gasketMaxCompressionPct", &Specification::gasketMaxCompressionPct},
    {"objectiveType", &Specification::objectiveType, kObjectiveTypeCodes},
    {"targetCpk", &Specification::targetCpk},
};

inline constexpr RecordField<ChainRow> kChainRowFields[] = {
    {"id", &ChainRow::id},
    {"itemType", &ChainRow::itemType, kItemTypeCodes},
    {"no", &ChainRow::no},
    {"partCode", &ChainRow::partCode},
    {"description", &ChainRow::description},
    {"shaftPartCode", &ChainRow::shaftPartCode},
    {"shaftDescription", &ChainRow::shaftDescription},
    {"nominalDim", &ChainRow::nominalDim},
    {"dimTolerance", &ChainRow::dimTolerance},
    {"direction", &ChainRow::direction},
    {"cp", &ChainRow::cp},
    {"holeNominal", &ChainRow::holeNominal},
    {"holeTolerance", &ChainRow::holeTolerance},
    {"holeCp", &ChainRow::holeCp},
    {"shaftNominal", &ChainRow::shaftNominal},
    {"shaftTolerance", &ChainRow::shaftTolerance},
    {"shaftCp", &ChainRow::shaftCp},
    {"shaftHoleAlign", &ChainRow::shaftHoleAlign, kShaftHoleAlignCodes},
    {"shaftHoleOrder", &ChainRow::shaftHoleOrder, kShaftHoleOrderCodes},
};

// The table of each record, for code written once for all three.
template <typename Record>
inline constexpr std::span<const RecordField<Record>> recordFields = {};
template <>
inline constexpr std::span<const RecordField<ChainHeader>> recordFields<ChainHeader> =
    kChainHeaderFields;
template <>
inline constexpr std::span<const RecordField<Specification>> recordFields<Specification> =
    kSpecificationFields;
template <>
inline constexpr std::span<const RecordField<ChainRow>> recordFields<ChainRow> = kChainRowFields;

template <typename>
struct MemberPointer;
template <typename Class, typename Type>
struct MemberPointer<Type Class::*> {
  using Record = Class;
  using Value = Type;
};
// The record and the value type of a member pointer.
template <auto Member>
using RecordOf = typename MemberPointer<decltype(Member)>::Record;
template <auto Member>
using ValueOf = typename MemberPointer<decltype(Member)>::Value;

// The table entry of a member, found while compiling.
template <auto Member>
consteval const RecordField<RecordOf<Member>>& fieldOf() {
  for (const RecordField<RecordOf<Member>>& field : recordFields<RecordOf<Member>>) {
    const auto* member = std::get_if<decltype(Member)>(&field.member);
    if (member && *member == Member) return field;
  }
  throw "the member has no entry in its record's field table";
}

namespace detail {

// Converts to any member type; only ever named in unevaluated braced initialisers.
struct AnyMember {
  template <typename Type>
  operator Type&() const;  // NOLINT(google-explicit-constructor)
};

// How many members an aggregate has: the most initialisers its braces take.
template <typename Record, typename... Given>
consteval std::size_t memberCount() {
  if constexpr (requires { Record{Given{}..., AnyMember{}}; }) {
    return memberCount<Record, Given..., AnyMember>();
  } else {
    return sizeof...(Given);
  }
}

}  // namespace detail

static_assert(detail::memberCount<ChainHeader>() == std::size(kChainHeaderFields));
static_assert(detail::memberCount<Specification>() == std::size(kSpecificationFields));
static_assert(detail::memberCount<ChainRow>() == std::size(kChainRowFields));

}  // namespace quorvel
