#pragma once

// The fields of crossing layouts (see crossing.hpp): each names a member of a record and says
// how its value crosses. Fields of the chain records take their names and codes from the
// records' field tables (engine/record_fields.hpp); fields of other records name themselves.
//
// How a value crosses, by kind:
//   number      the number; NaN stands for missing or for anything that is not a number
//   limit       a specification limit: the number, NaN for "NA" (texts are read by toLimitValue
//               on the page's side first)
//   code        a text out of a fixed list, as its position; NaN for missing, -1 for any other
//   text        (arguments) a text as its UTF-8 bytes in the call's text bytes, the value their
//               count; numbers and flags as String() writes them, NaN for anything else
//   numberOrNA  (results) the number, NaN for "NA"

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/number_or_na.hpp"
#include "engine/record_fields.hpp"
#include "model/json.hpp"
#include "model/limit_value.hpp"

namespace quorvel::wasm::crossing {

using Codes = std::span<const std::string_view>;

// The UTF-8 bytes of one call's texts, taken in the order the values name them.
class Texts {
 public:
  explicit Texts(std::string_view bytes) : bytes_(bytes) {}

  // The next text of `length` bytes; none for NaN.
  std::optional<std::string_view> take(double length) {
    if (std::isnan(length)) return std::nullopt;
    if (!(length >= 0 && length <= static_cast<double>(bytes_.size() - next_)) ||
        length != std::floor(length)) {
      throw std::invalid_argument("bad text length");
    }
    const std::string_view text = bytes_.substr(next_, static_cast<std::size_t>(length));
    next_ += text.size();
    return text;
  }

  bool finished() const { return next_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t next_ = 0;
};

template <typename Of>
struct InputField {
  using Record = Of;
  std::string_view name;
  std::string_view kind;
  Codes codes;
  double missingNumber;          // numbers held as double: what a missing one reads as
  std::string_view missingText;  // texts held as std::string: what a missing one reads as
  void (*read)(const InputField& field, Record& record, double value, Texts& texts);
};

template <typename Record>
struct OutputField {
  std::string_view name;
  std::string_view kind;
  Codes codes;
  double (*write)(const Record&);
};

namespace detail {

template <auto Member>
constexpr std::string_view tableName() {
  return fieldOf<Member>().name;
}

template <typename Value>
constexpr bool isText =
    std::is_same_v<Value, std::string> || std::is_same_v<Value, std::optional<std::string>>;

// Records are reused from call to call, so a text usually holds its value already.
inline void assign(std::string& target, std::string_view text) {
  if (target != text) target.assign(text);
}

inline void assign(std::optional<std::string>& target, std::string_view text) {
  if (target) {
    assign(*target, text);
  } else {
    target.emplace(text);
  }
}

inline bool isCode(double value, Codes codes) {
  return value >= 0 && value < static_cast<double>(codes.size()) && value == std::floor(value);
}

}  // namespace detail

// Fields the module reads, each stored into a member of its record.
namespace in {

// A number held as std::optional<double> is absent when missing; one held as double takes
// `missing` then. `Record` is a class derived from the member's where the member is inherited.
template <auto Member, typename Record = RecordOf<Member>>
constexpr InputField<Record> number(std::string_view name = detail::tableName<Member>(),
                                    double missing = std::numeric_limits<double>::quiet_NaN()) {
  using Value = ValueOf<Member>;
  static_assert(std::is_same_v<Value, std::optional<double>> || std::is_same_v<Value, double>);
  return {name,
          "number",
          {},
          missing,
          {},
          [](const InputField<Record>& field, Record& record, double value, Texts&) {
            if constexpr (std::is_same_v<Value, double>) {
              record.*Member = std::isnan(value) ? field.missingNumber : value;
            } else if (std::isnan(value)) {
              record.*Member = std::nullopt;
            } else {
              record.*Member = value;
            }
          }};
}

template <auto Member>
constexpr InputField<RecordOf<Member>> limit() {
  static_assert(std::is_same_v<ValueOf<Member>, NumberOrNA>);
  return {detail::tableName<Member>(),
          "limit",
          {},
          0,
          {},
          [](const InputField<RecordOf<Member>>&, RecordOf<Member>& record, double value, Texts&) {
            record.*Member = std::isnan(value) ? NumberOrNA::na() : toLimitValue(Json(value));
          }};
}

// A code field of a chain record, with the codes of its table entry. A text that always holds
// one of its codes takes the first when the page's value is none of them; an optional text is
// absent when missing and empty (none of the codes) for anything else.
template <auto Member>
constexpr InputField<RecordOf<Member>> code() {
  using Value = ValueOf<Member>;
  static_assert(detail::isText<Value>);
  constexpr Codes codes = fieldOf<Member>().codes;
  static_assert(!codes.empty());
  return {detail::tableName<Member>(),
          "code",
          codes,
          0,
          {},
          [](const InputField<RecordOf<Member>>& field, RecordOf<Member>& record, double value,
             Texts&) {
            const bool known = detail::isCode(value, field.codes);
            if constexpr (std::is_same_v<Value, std::string>) {
              detail::assign(record.*Member,
                             field.codes[known ? static_cast<std::size_t>(value) : 0]);
            } else if (known) {
              detail::assign(record.*Member, field.codes[static_cast<std::size_t>(value)]);
            } else if (std::isnan(value)) {
              record.*Member = std::nullopt;
            } else {
              detail::assign(record.*Member, "");
            }
          }};
}

// A text held as std::optional<std::string> is absent when missing; one held as std::string
// takes `missing` then.
template <auto Member, typename Record = RecordOf<Member>>
constexpr InputField<Record> text(std::string_view name = detail::tableName<Member>(),
                                  std::string_view missing = "") {
  using Value = ValueOf<Member>;
  static_assert(detail::isText<Value>);
  return {name,
          "text",
          {},
          0,
          missing,
          [](const InputField<Record>& field, Record& record, double value, Texts& texts) {
            const std::optional<std::string_view> text = texts.take(value);
            if constexpr (std::is_same_v<Value, std::string>) {
              detail::assign(record.*Member, text.value_or(field.missingText));
            } else if (text) {
              detail::assign(record.*Member, *text);
            } else {
              record.*Member = std::nullopt;
            }
          }};
}

}  // namespace in

// Fields the module writes, each taken from a member of its record.
namespace out {

template <auto Member>
constexpr OutputField<RecordOf<Member>> number(std::string_view name) {
  static_assert(std::is_same_v<ValueOf<Member>, double>);
  return {name, "number", {}, [](const RecordOf<Member>& record) { return record.*Member; }};
}

template <auto Member>
constexpr OutputField<RecordOf<Member>> numberOrNA(std::string_view name) {
  static_assert(std::is_same_v<ValueOf<Member>, NumberOrNA>);
  return {name, "numberOrNA", {}, [](const RecordOf<Member>& record) {
            const NumberOrNA& value = record.*Member;
            return value.isNA() ? std::nan("") : value.value();
          }};
}

template <auto Member, const Codes& Texts>
constexpr OutputField<RecordOf<Member>> code(std::string_view name) {
  static_assert(std::is_same_v<ValueOf<Member>, std::string>);
  return {name, "code", Texts, [](const RecordOf<Member>& record) {
            for (std::size_t i = 0; i < Texts.size(); ++i) {
              if (Texts[i] == record.*Member) return static_cast<double>(i);
            }
            return -1.0;
          }};
}

}  // namespace out

}  // namespace quorvel::wasm::crossing
