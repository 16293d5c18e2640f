#pragma once

// Crossings: calls from the page whose arguments and result travel as doubles in the module's
// memory, so that nothing on the way is a text to parse. Each crossing's layout is built here
// from field tables; the module publishes every layout under Module.__crossings when it starts,
// and marshal.js packs the arguments and unpacks the result by it. The field order therefore
// lives in the C++ tables only.
//
// How a value crosses, by kind:
//   number      the number; NaN stands for missing or for anything that is not a number
//   limit       a specification limit: the number, NaN for "NA" (texts are read by toLimitValue
//               on the page's side first)
//   code        a text out of a fixed list, as its position; NaN for missing, -1 for any other
//   numberOrNA  (results) the number, NaN for "NA"
//
// Input layout: the argument's groups in order; a group of one record gives one value per field,
// a group of records (`each`) gives their count, then the fields of each record in turn.
// Result layout: the result's fields in order, then the fields of each row of the input's `each`
// group. The page keys those rows by a member of its own rows and puts them at position `at`
// among the result's members.

#include <cmath>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/number_or_na.hpp"
#include "engine/record_fields.hpp"
#include "model/json.hpp"
#include "model/limit_value.hpp"

namespace quorvel::wasm::crossing {

using Codes = std::span<const std::string_view>;

template <typename Record>
struct InputField {
  std::string_view name;
  std::string_view kind;
  Codes codes;
  void (*read)(Record&, double);
};

template <typename Record>
struct OutputField {
  std::string_view name;
  std::string_view kind;
  Codes codes;
  double (*write)(const Record&);
};

namespace detail {

using quorvel::RecordOf;
using quorvel::ValueOf;

inline std::optional<double> present(double value) {
  if (std::isnan(value)) return std::nullopt;
  return value;
}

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

template <auto Member>
constexpr InputField<detail::RecordOf<Member>> number(std::string_view name) {
  static_assert(std::is_same_v<detail::ValueOf<Member>, std::optional<double>>);
  return {name, "number", {}, [](detail::RecordOf<Member>& record, double value) {
            record.*Member = detail::present(value);
          }};
}

template <auto Member>
constexpr InputField<detail::RecordOf<Member>> limit(std::string_view name) {
  static_assert(std::is_same_v<detail::ValueOf<Member>, NumberOrNA>);
  return {name, "limit", {}, [](detail::RecordOf<Member>& record, double value) {
            record.*Member = std::isnan(value) ? NumberOrNA::na() : toLimitValue(Json(value));
          }};
}

// A text that always holds one of its codes takes the first when the page's value is none of
// them; an optional text is absent when missing and empty (none of the codes) for anything else.
template <auto Member, const Codes& Texts>
constexpr InputField<detail::RecordOf<Member>> code(std::string_view name) {
  using Value = detail::ValueOf<Member>;
  static_assert(std::is_same_v<Value, std::string> ||
                std::is_same_v<Value, std::optional<std::string>>);
  return {name, "code", Texts, [](detail::RecordOf<Member>& record, double value) {
            const bool known = detail::isCode(value, Texts);
            if constexpr (std::is_same_v<Value, std::string>) {
              detail::assign(record.*Member, Texts[known ? static_cast<std::size_t>(value) : 0]);
            } else if (known) {
              detail::assign(record.*Member, Texts[static_cast<std::size_t>(value)]);
            } else if (std::isnan(value)) {
              record.*Member = std::nullopt;
            } else {
              detail::assign(record.*Member, "");
            }
          }};
}

}  // namespace in

// Fields the module writes, each taken from a member of its record.
namespace out {

template <auto Member>
constexpr OutputField<detail::RecordOf<Member>> number(std::string_view name) {
  static_assert(std::is_same_v<detail::ValueOf<Member>, double>);
  return {
      name, "number", {}, [](const detail::RecordOf<Member>& record) { return record.*Member; }};
}

template <auto Member>
constexpr OutputField<detail::RecordOf<Member>> numberOrNA(std::string_view name) {
  static_assert(std::is_same_v<detail::ValueOf<Member>, NumberOrNA>);
  return {name, "numberOrNA", {}, [](const detail::RecordOf<Member>& record) {
            const NumberOrNA& value = record.*Member;
            return value.isNA() ? std::nan("") : value.value();
          }};
}

template <auto Member, const Codes& Texts>
constexpr OutputField<detail::RecordOf<Member>> code(std::string_view name) {
  static_assert(std::is_same_v<detail::ValueOf<Member>, std::string>);
  return {name, "code", Texts, [](const detail::RecordOf<Member>& record) {
            for (std::size_t i = 0; i < Texts.size(); ++i) {
              if (Texts[i] == record.*Member) return static_cast<double>(i);
            }
            return -1.0;
          }};
}

}  // namespace out

// The page's values for one call, read in layout order.
class Input {
 public:
  explicit Input(std::span<const double> values) : values_(values) {}

  // `Fields`: a constant table of InputField<Record>, which the compiler unrolls.
  template <const auto& Fields, typename Record>
  void read(Record& record) {
    const double* values = take(std::size(Fields));
    [&]<std::size_t... F>(std::index_sequence<F...>) {
      (Fields[F].read(record, values[F]), ...);
    }
    (std::make_index_sequence<std::size(Fields)>{});
  }

  // A count, then that many records; `records` is resized to it.
  template <const auto& Fields, typename Record>
  void readEach(std::vector<Record>& records) {
    const double count = *take(1);
    if (!(count >= 0 && count == std::floor(count))) throw std::invalid_argument("bad count");
    records.resize(static_cast<std::size_t>(count));
    for (Record& record : records) read<Fields>(record);
  }

  bool finished() const { return next_ == values_.size(); }

 private:
  const double* take(std::size_t count) {
    if (values_.size() - next_ < count) throw std::invalid_argument("input too short");
    const double* values = values_.data() + next_;
    next_ += count;
    return values;
  }

  std::span<const double> values_;
  std::size_t next_ = 0;
};

// The values of one call's result, written in layout order.
class Output {
 public:
  explicit Output(std::vector<double>& values) : values_(values) {}

  // `Fields`: a constant table of OutputField<Record>, which the compiler unrolls.
  template <const auto& Fields, typename Record>
  void write(const Record& record) {
    writeAt<Fields>(grow(std::size(Fields)), record);
  }

  template <const auto& Fields, typename Record>
  void writeEach(const std::vector<Record>& records) {
    double* values = grow(records.size() * std::size(Fields));
    for (const Record& record : records) values = writeAt<Fields>(values, record);
  }

 private:
  double* grow(std::size_t count) {
    const std::size_t at = values_.size();
    values_.resize(at + count);
    return values_.data() + at;
  }

  template <const auto& Fields, typename Record>
  static double* writeAt(double* values, const Record& record) {
    [&]<std::size_t... F>(std::index_sequence<F...>) {
      ((values[F] = Fields[F].write(record)), ...);
    }
    (std::make_index_sequence<std::size(Fields)>{});
    return values + std::size(Fields);
  }

  std::vector<double>& values_;
};

// The description of a field table that the page reads: [{name, kind, codes?}, …].
template <typename Fields>
Json describe(const Fields& fields) {
  Json list = Json::array();
  for (const auto& field : fields) {
    Json entry = {{"name", field.name}, {"kind", field.kind}};
    if (!field.codes.empty()) {
      Json& codes = entry["codes"] = Json::array();
      for (std::string_view text : field.codes) codes.push_back(text);
    }
    list.push_back(std::move(entry));
  }
  return list;
}

struct Layout {
  std::string_view name;
  Json input;   // [{from, each?, fields}, …]
  Json output;  // {fields, rows?: {name, at, key, fields}}
  void (*run)(Input&, Output&);
};

// Makes the crossing callable and publishes its layout; call it from the bindings.
void publish(Layout layout);

}  // namespace quorvel::wasm::crossing
