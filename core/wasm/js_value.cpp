#include "wasm/js_value.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "wasm/arguments.hpp"

namespace quorvel::wasm {
namespace {

using emscripten::val;

// Each crossing costs about a microsecond and the module's own decimal conversions are slow, so a
// document crosses as one JSON text whose numbers stand in a side list (see marshal.js).
void takeNumbers(Json& value, const std::vector<double>& numbers) {
  switch (value.type()) {
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: {
      const auto index = value.get<std::size_t>();
      if (index >= numbers.size()) throw ArgumentError("value cannot be read");
      value = numbers[index];
      return;
    }
    case Json::value_t::array:
    case Json::value_t::object:
      for (Json& member : value) takeNumbers(member, numbers);
      return;
    default:
      return;
  }
}

// Builds a document from JSON.stringify's text, whose objects never repeat a key: each member is
// appended, where nlohmann's own parser searches the ordered object for every key it adds, which
// makes an object with a key per row quadratic to read.
class AppendingReader final : public nlohmann::json_sax<Json> {
 public:
  Json document;
  bool failed = false;

  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(value); }
  bool number_unsigned(number_unsigned_t value) override { return add(value); }
  bool number_float(number_float_t value, const string_t&) override { return add(value); }
  bool string(string_t& value) override { return add(std::move(value)); }
  bool binary(binary_t&) override { return fail(); }
  bool start_object(std::size_t) override {
    open_.push_back(&place(Json::object()));
    return true;
  }
  bool key(string_t& name) override {
    key_ = std::move(name);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override {
    open_.push_back(&place(Json::array()));
    return true;
  }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return fail();
  }

 private:
  // Only the innermost open container grows, so the pointers to those around it stay valid.
  Json& place(Json value) {
    if (open_.empty()) return document = std::move(value);
    Json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return parent.back();
    }
    appendNewMember(parent, std::move(key_), std::move(value));
    return parent.get_ref<Json::object_t&>().back().second;
  }
  bool add(Json value) {
    place(std::move(value));
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }
  bool fail() {
    failed = true;
    return false;
  }

  std::vector<Json*> open_;
  std::string key_;
};

bool holdsNonFinite(const Json& value) {
  if (value.is_number_float()) return !std::isfinite(value.get<double>());
  if (!value.is_structured()) return false;
  for (const Json& member : value) {
    if (holdsNonFinite(member)) return true;
  }
  return false;
}

const val& moduleFunction(const char* name) {
  // Looked up once: a module property lookup is itself a crossing.
  static std::vector<std::pair<const char*, val>> cache;
  for (const auto& [cachedName, function] : cache) {
    if (cachedName == name) return function;
  }
  cache.emplace_back(name, val::module_property(name));
  return cache.back().second;
}

void moveNumbersOut(Json& value, std::vector<double>& numbers) {
  if (value.is_number()) {
    numbers.push_back(value.get<double>());
    value = numbers.size() - 1;
    return;
  }
  if (value.is_structured()) {
    for (Json& member : value) moveNumbersOut(member, numbers);
  }
}

}  // namespace

std::string utf8Bytes(const val& bytes) {
  const std::vector<std::uint8_t> data =
      emscripten::convertJSArrayToNumberVector<std::uint8_t>(bytes);
  return std::string(data.begin(), data.end());
}

Json fromJs(const val& value) {
  // JSON.stringify leaves out undefined and function members, and throws a TypeError of its own
  // for a value that refers to itself.
  const val encoded = moduleFunction("__quorvelEncode")(value);
  AppendingReader reader;
  if (!Json::sax_parse(utf8Bytes(encoded["text"]), &reader) || reader.failed) {
    throw ArgumentError("value cannot be read");
  }
  takeNumbers(reader.document,
              emscripten::convertJSArrayToNumberVector<double>(encoded["numbers"]));
  return std::move(reader.document);
}

val toJs(const Json& value) {
  // Printing finite numbers is cheap (nlohmann's own shortest form, which JSON.parse reads back to
  // the same double); only Infinity and NaN need the side list.
  if (!holdsNonFinite(value)) return moduleFunction("__quorvelParse")(value.dump());
  Json document = value;
  std::vector<double> numbers;
  moveNumbersOut(document, numbers);
  return moduleFunction("__quorvelDecode")(
      document.dump(), val(emscripten::typed_memory_view(numbers.size(), numbers.data())));
}

}  // namespace quorvel::wasm
