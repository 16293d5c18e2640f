/*
 * Reads the arguments of exported functions from JavaScript values. Scalar readers are lenient:
 * they fall back or coerce the way JavaScript's String and Boolean do, and never throw. Object,
 * row and specification readers first check the value's shape and throw ArgumentError naming the
 * function and parameter. They then convert the value through fromJs and the model's readers.
 */
#include "wasm/arguments.hpp"

#include "i18n/js_number.hpp"
#include "model/engine_records.hpp"
#include "model/limit_value.hpp"
#include "wasm/js_value.hpp"

namespace quorvel::wasm {

using emscripten::val;

bool isText(const val& value) {
  return value.typeOf().as<std::string>() == "string";
}

bool isPlainObject(const val& value) {
  // typeof gives "object" for null and for arrays as well, so both have to be excluded explicitly.
  return value.typeOf().as<std::string>() == "object" && !value.isNull() && !value.isArray();
}

void requireObject(const val& value, const char* function, const char* parameter) {
  if (!isPlainObject(value)) {
    throw ArgumentError(std::string(function) + ": " + parameter + " must be an object");
  }
}

Json objectArgument(const val& value, const char* function, const char* parameter) {
  requireObject(value, function, parameter);
  return fromJs(value);
}

std::optional<double> numberArgument(const val& value) {
  if (value.typeOf().as<std::string>() != "number") return std::nullopt;
  return value.as<double>();
}

std::string textArgument(const val& value) {
  if (isText(value)) return value.as<std::string>();
  // Undefined and null are caught before any coercion, so they read as empty rather than as the
  // texts String() would give them.
  if (value.isUndefined() || value.isNull()) return "";
  if (const auto number = numberArgument(value)) return jsNumberText(*number);
  // What remains, such as booleans and objects, goes through the page's String(), so true reads as
  // "true".
  return val::global("String")(value).as<std::string>();
}

std::string textArgument(const val& value, std::string_view fallback) {
  // Only undefined takes the fallback; null still reads as empty through the one-argument
  // overload.
  return value.isUndefined() ? std::string(fallback) : textArgument(value);
}

std::optional<std::string> localeArgument(const val& value) {
  if (!isText(value)) return std::nullopt;
  return value.as<std::string>();
}

std::string localeArgument(const val& value, std::string_view fallback) {
  // Unlike textArgument, a non-text locale such as a number is not coerced and gives the fallback.
  return localeArgument(value).value_or(std::string(fallback));
}

bool flagArgument(const val& value, bool fallback) {
  if (value.isUndefined()) return fallback;
  // Boolean() truthiness: null, 0, NaN and "" give false, while the text "false" gives true.
  return val::global("Boolean")(value).as<bool>();
}

ChainRow rowArgument(const val& row, const char* function) {
  return readChainRow(objectArgument(row, function, "row"));
}

std::vector<ChainRow> rowsArgument(const val& rows, const char* function) {
  // The list is checked before it crosses, but its elements are checked only after fromJs has
  // converted the whole list.
  if (!rows.isArray()) throw ArgumentError(std::string(function) + ": rows must be a list");
  const Json list = fromJs(rows);
  for (const Json& row : list) {
    if (!row.is_object())
      throw ArgumentError(std::string(function) + ": every row must be an object");
  }
  return readChainRows(list);
}

Specification specArgument(const val& spec, const char* function) {
  return readSpecification(objectArgument(spec, function, "specification"));
}

NumberOrNA limitArgument(const val& value) {
  // No shape check: any value, undefined included, is left to toLimitValue.
  return toLimitValue(fromJs(value));
}

}  // namespace quorvel::wasm
