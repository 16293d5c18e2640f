#include "wasm/js_value.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/json_reader.hpp"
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
  // Copied once, straight into the text: a project file's text may be 128 MiB.
  std::string data(bytes["length"].as<std::size_t>(), '\0');
  val(emscripten::typed_memory_view(data.size(), reinterpret_cast<std::uint8_t*>(data.data())))
      .call<void>("set", bytes);
  return data;
}

std::string utf8Text(const val& text) {
  return utf8Bytes(moduleFunction("__quorvelUtf8")(text));
}

Json fromJs(const val& value) {
  // JSON.stringify leaves out undefined and function members, and throws a TypeError of its own
  // for a value that refers to itself.
  const val encoded = moduleFunction("__quorvelEncode")(value);
  Json document;
  try {
    // Linear in the text and bounded in depth; lone surrogates come out as U+FFFD.
    document = readJson(utf8Bytes(encoded["text"]));
  } catch (const JsonDepthError& error) {
    throw ArgumentError(std::string("value ") + error.what());
  } catch (const JsonSyntaxError&) {
    throw ArgumentError("value cannot be read");
  }
  takeNumbers(document, emscripten::convertJSArrayToNumberVector<double>(encoded["numbers"]));
  return document;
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
