#include "wasm/js_value.hpp"

namespace quorvel::wasm {
namespace {

using emscripten::val;

constexpr int kMaxDepth = 256;

Json fromJsAt(const val& value, int depth) {
  if (depth > kMaxDepth) throw ArgumentError("value is nested too deeply (or refers to itself)");
  const std::string type = value.typeOf().as<std::string>();
  if (type == "number") return value.as<double>();
  if (type == "string") return value.as<std::string>();
  if (type == "boolean") return value.as<bool>();
  if (type != "object" || value.isNull()) return nullptr;

  if (value.isArray()) {
    Json list = Json::array();
    const int length = value["length"].as<int>();
    for (int i = 0; i < length; ++i) list.push_back(fromJsAt(value[i], depth + 1));
    return list;
  }
  Json object = Json::object();
  const val keys = val::global("Object").call<val>("keys", value);
  const int length = keys["length"].as<int>();
  for (int i = 0; i < length; ++i) {
    const std::string key = keys[i].as<std::string>();
    const val member = value[key];
    const std::string memberType = member.typeOf().as<std::string>();
    if (memberType == "undefined" || memberType == "function" || memberType == "symbol") continue;
    object[key] = fromJsAt(member, depth + 1);
  }
  return object;
}

}  // namespace

Json fromJs(const val& value) {
  return fromJsAt(value, 0);
}

val toJs(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return val::null();
    case Json::value_t::boolean:
      return val(value.get<bool>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return val(value.get<double>());
    case Json::value_t::string:
      return val(value.get_ref<const std::string&>());
    case Json::value_t::array: {
      val list = val::array();
      for (std::size_t i = 0; i < value.size(); ++i) list.set(i, toJs(value[i]));
      return list;
    }
    case Json::value_t::object: {
      val object = val::object();
      for (const auto& [key, member] : value.items()) object.set(key, toJs(member));
      return object;
    }
    default:
      return val::undefined();
  }
}

bool isPlainObject(const val& value) {
  return value.typeOf().as<std::string>() == "object" && !value.isNull() && !value.isArray();
}

Json objectArgument(const val& value, const char* function, const char* parameter) {
  if (!isPlainObject(value)) {
    throw ArgumentError(std::string(function) + ": " + parameter + " must be an object");
  }
  return fromJs(value);
}

std::optional<double> numberArgument(const val& value) {
  if (value.typeOf().as<std::string>() != "number") return std::nullopt;
  return value.as<double>();
}

}  // namespace quorvel::wasm
