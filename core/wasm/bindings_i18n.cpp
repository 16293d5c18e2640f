// Dictionaries, translate and number text as the page sees them.

#include <emscripten/bind.h>

#include "i18n/js_number.hpp"
#include "i18n/translate.hpp"
#include "model/engine_records.hpp"
#include "wasm/js_value.hpp"

namespace quorvel::wasm {
namespace {

using emscripten::val;

// Placeholder values become text as String(value) would write them.
TranslateParams paramsArgument(const val& params) {
  TranslateParams result;
  if (!isPlainObject(params)) return result;
  for (const auto& [name, value] : fromJs(params).items()) {
    if (value.is_null()) continue;
    result.emplace_back(name, readText(value));
  }
  return result;
}

val translate2(val locale, val key) {
  return guarded([&] { return val(translate(readText(fromJs(locale)), readText(fromJs(key)))); });
}
val translate3(val locale, val key, val params) {
  return guarded([&] {
    return val(translate(readText(fromJs(locale)), readText(fromJs(key)), paramsArgument(params)));
  });
}
val jsNumberTextJs(double x) {
  return val(jsNumberText(x));
}
val jsFixedTextJs(double x, int digits) {
  return guarded([&] {
    if (digits < 0 || digits > 100) throw ArgumentError("jsFixedText: digits must be 0 to 100");
    return val(jsFixedText(x, digits));
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorvel_i18n) {
  using emscripten::function;
  emscripten::constant("defaultLocale", std::string(defaultLocale));
  function("translate", &translate2);
  function("translate", &translate3);
  function("jsNumberText", &jsNumberTextJs);
  function("jsFixedText", &jsFixedTextJs);
}

}  // namespace quorvel::wasm
