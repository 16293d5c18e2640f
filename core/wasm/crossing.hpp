#pragma once

// Crossings: values from the page that travel as doubles (and texts as UTF-8 bytes) in the
// module's memory, so that nothing on the way is a document to parse. Each layout is built here
// from field tables (crossing_fields.hpp); the module hands every layout to crossing.js when it
// starts, which packs the values by it. The field order therefore lives in the C++ tables only.
//
// Two uses:
//   calls        a whole call crosses: crossing.js packs the argument's groups, runs the layout
//                and unpacks its result (publish(), the analysis)
//   record lists an exported function takes a list of records as an embind value and has
//                crossing.js pack it (publishRecords() and readRecords(), the visuals' rows,
//                segments and chart points)
//
// Input layout: the argument's groups in order; a group of one record gives one value per field,
// a group of records (`each`) gives their count, then the fields of each record in turn. Text
// fields' bytes follow one another in a buffer of their own.
// Result layout: the result's fields in order, then the fields of each row of the input's `each`
// group. The page keys those rows by a member of its own rows and puts them at position `at`
// among the result's members.

#include <emscripten/val.h>

#include <cmath>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/json.hpp"
#include "wasm/crossing_fields.hpp"

namespace quorvel::wasm::crossing {

// The page's values for one call, read in layout order.
class Input {
 public:
  Input(std::span<const double> values, std::string_view texts) : values_(values), texts_(texts) {}

  // `Fields`: a constant table of InputField<Record>, which the compiler unrolls.
  template <const auto& Fields, typename Record>
  void read(Record& record) {
    const double* values = take(std::size(Fields));
    [&]<std::size_t... F>(std::index_sequence<F...>) {
      (Fields[F].read(Fields[F], record, values[F], texts_), ...);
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

  bool finished() const { return next_ == values_.size() && texts_.finished(); }

 private:
  const double* take(std::size_t count) {
    if (values_.size() - next_ < count) throw std::invalid_argument("input too short");
    const double* values = values_.data() + next_;
    next_ += count;
    return values;
  }

  std::span<const double> values_;
  std::size_t next_ = 0;
  Texts texts_;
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

// Makes the call crossing callable from crossing.js and publishes its layout; call it from the
// bindings while the module starts.
void publish(Layout layout);

namespace detail {

int publishRecordList(std::string_view name, Json fields);
// Has crossing.js pack the list by the record layout `id`; the input of what it packed.
Input packRecords(int id, const emscripten::val& records);

template <const auto& Fields>
inline int recordListId = -1;

}  // namespace detail

// Publishes the layout of a list of records that an exported function takes; call it from the
// bindings while the module starts, before readRecords<Fields>.
template <const auto& Fields>
void publishRecords(std::string_view name) {
  detail::recordListId<Fields> = detail::publishRecordList(name, describe(Fields));
}

// The records of a list (a JavaScript array), packed by marshal.js after the table; what is not
// a record among them reads as a record without members.
template <const auto& Fields>
auto readRecords(const emscripten::val& records) {
  std::vector<typename std::remove_cvref_t<decltype(Fields[0])>::Record> result;
  Input input = detail::packRecords(detail::recordListId<Fields>, records);
  input.readEach<Fields>(result);
  if (!input.finished()) throw std::invalid_argument("records packed past their layout");
  return result;
}

}  // namespace quorvel::wasm::crossing
