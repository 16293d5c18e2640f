// Dictionaries, translate, number text, the report vocabulary and the value formatters as the
// page sees them: plain objects in, plain objects and texts out.

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>

#include <cmath>

#include "i18n/dictionaries.hpp"
#include "i18n/js_number.hpp"
#include "i18n/report_labels.hpp"
#include "i18n/report_pairs.hpp"
#include "i18n/report_strings.hpp"
#include "i18n/report_values.hpp"
#include "i18n/translate.hpp"
#include "model/engine_records.hpp"
#include "wasm/js_value.hpp"

// Runs while the module starts, before the page sees it.
EM_JS(void, defineFrozenModuleConstants, (const char* dictionaries, const char* nokTextColor), {
  Module['dictionaries'] = Object.freeze(JSON.parse(UTF8ToString(dictionaries)));
  Module['nokTextColor'] = Object.freeze(JSON.parse(UTF8ToString(nokTextColor)));
});

namespace quorvel::wasm {
namespace {

using emscripten::val;

bool isString(const val& value) {
  return value.typeOf().as<std::string>() == "string";
}

std::string jsString(const val& value) {
  return val::global("String")(value).as<std::string>();
}

// Any value as text: texts unchanged, numbers as String() writes them, null and undefined empty.
std::string textArgument(const val& value) {
  if (isString(value)) return value.as<std::string>();
  if (value.isUndefined() || value.isNull()) return "";
  if (const auto number = numberArgument(value)) return jsNumberText(*number);
  return jsString(value);
}

// A locale is a text; anything else reads as absent, which the report vocabulary takes as English.
Locale localeArgument(const val& value) {
  static std::string text;  // the calls are synchronous, so one buffer serves them all
  if (!isString(value)) return std::nullopt;
  text = value.as<std::string>();
  return text;
}

ReportValue reportValueArgument(const val& value) {
  if (value.isUndefined() || value.isNull()) return {};
  if (const auto number = numberArgument(value)) return *number;
  if (isString(value)) return value.as<std::string>();
  return OtherValue{jsString(value)};
}

int digitsArgument(const val& digits, const char* function) {
  if (digits.isUndefined()) return 4;
  const auto number = numberArgument(digits);
  if (!number || *number != std::floor(*number) || *number < 0 || *number > 100) {
    throw ArgumentError(std::string(function) + ": digits must be a whole number from 0 to 100");
  }
  return static_cast<int>(*number);
}

// Placeholder values as String(value) would write them; null and undefined leave the
// placeholder as written.
TranslateParams paramsArgument(const val& params) {
  TranslateParams result;
  if (!isPlainObject(params)) return result;
  const val names = val::global("Object").call<val>("keys", params);
  const int count = names["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    const val name = names[i];
    const val value = params[name];
    if (value.isUndefined() || value.isNull()) continue;
    result.emplace_back(name.as<std::string>(), textArgument(value));
  }
  return result;
}

NumberOrNA numberOrNAMember(const Json& object, const char* key) {
  const auto number = readNumber(object.contains(key) ? object[key] : Json());
  return number && std::isfinite(*number) ? NumberOrNA(*number) : NumberOrNA::na();
}

double numberMember(const Json& object, const char* key) {
  return readNumber(object.contains(key) ? object[key] : Json()).value_or(std::nan(""));
}

// The fields of an analysis result that the pair lists print; what is missing or not a number
// prints as "NA".
AnalysisResult analysisArgument(const val& analysis, const char* function) {
  const Json object = objectArgument(analysis, function, "analysis");
  AnalysisResult result;
  result.nominalGap = numberMember(object, "nominalGap");
  result.worstCaseTolerance = numberMember(object, "worstCaseTolerance");
  result.rssTolerance = numberMember(object, "rssTolerance");
  result.targetCpk = numberMember(object, "targetCpk");
  result.cp = numberOrNAMember(object, "cp");
  result.cpk = numberOrNAMember(object, "cpk");
  result.gasketCompressionMinPct = numberOrNAMember(object, "gasketCompressionMinPct");
  result.gasketCompressionMidPct = numberOrNAMember(object, "gasketCompressionMidPct");
  result.gasketCompressionMaxPct = numberOrNAMember(object, "gasketCompressionMaxPct");
  return result;
}

val rgb(const RgbColor& color) {
  val list = val::array();
  list.call<void>("push", color.red, color.green, color.blue);
  return list;
}

val pairList(const std::vector<LabelValue>& pairs) {
  val list = val::array();
  for (const LabelValue& pair : pairs) {
    val entry = val::array();
    entry.call<void>("push", pair.label, pair.value);
    list.call<void>("push", entry);
  }
  return list;
}

// --- exported functions ---

val translate2(val locale, val key) {
  return guarded([&] { return val(translate(textArgument(locale), textArgument(key))); });
}
val translate3(val locale, val key, val params) {
  return guarded([&] {
    return val(translate(textArgument(locale), textArgument(key), paramsArgument(params)));
  });
}
// Constants that are objects cannot go through embind's constant(): its text type may not be
// registered yet while the bindings run. They are defined on the module from JSON text instead.
void defineTableConstants() {
  Json table = Json::object();
  for (const LocaleDictionary& entry : dictionaries()) {
    Json dictionary = Json::object();
    for (std::size_t i = 0; i < entry.dictionary.size; ++i) {
      dictionary[std::string(entry.dictionary.entries[i].first)] =
          std::string(entry.dictionary.entries[i].second);
    }
    table[std::string(entry.locale)] = std::move(dictionary);
  }
  const Json color = {nokTextColor.red, nokTextColor.green, nokTextColor.blue};
  const std::string dictionariesText = table.dump();
  const std::string colorText = color.dump();
  defineFrozenModuleConstants(dictionariesText.c_str(), colorText.c_str());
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

val reportLocaleJs(val locale) {
  return guarded([&] { return val(std::string(reportLocale(localeArgument(locale)))); });
}
val getReportStringsJs(val locale) {
  return guarded([&] {
    const ReportStrings& strings = getReportStrings(localeArgument(locale));
    val record = val::object();
    for (const ReportStringsField& field : reportStringsFields) {
      record.set(std::string(field.name), std::string(strings.*field.member));
    }
    return record;
  });
}

val toReportNumberJs(val value) {
  return guarded([&] {
    const std::optional<NumberOrNA> number = toReportNumber(reportValueArgument(value));
    if (!number) return val::undefined();
    return number->isNA() ? val("NA") : val(number->value());
  });
}
val formatReportNumber1(val value) {
  return guarded([&] { return val(formatReportNumber(reportValueArgument(value))); });
}
val formatReportNumber2(val value, val digits) {
  return guarded([&] {
    return val(formatReportNumber(reportValueArgument(value),
                                  digitsArgument(digits, "formatReportNumber")));
  });
}
val formatTolerance1(val value) {
  return guarded([&] { return val(formatTolerance(reportValueArgument(value))); });
}
val formatTolerance2(val value, val digits) {
  return guarded([&] {
    return val(
        formatTolerance(reportValueArgument(value), digitsArgument(digits, "formatTolerance")));
  });
}
val textOrDashJs(val value) {
  return guarded([&] { return val(textOrDash(reportValueArgument(value))); });
}
val formatDirectionJs(val direction) {
  return guarded([&] { return val(formatDirection(numberArgument(direction))); });
}

val projectDisplayNameJs(val name, val locale) {
  return guarded(
      [&] { return val(projectDisplayName(textArgument(name), localeArgument(locale))); });
}
val alignmentLabelJs(val row, val locale) {
  return guarded([&] {
    return val(alignmentLabel(readChainRow(objectArgument(row, "alignmentLabel", "row")),
                              localeArgument(locale)));
  });
}
val outcomeLabelJs(val outcome) {
  return guarded([&] {
    std::optional<Verdict> verdict;
    if (isString(outcome)) verdict = outcome.as<std::string>();
    return val(outcomeLabel(verdict));
  });
}
val isNokJs(val label) {
  return guarded([&] { return val(isString(label) && isNok(label.as<std::string>())); });
}
val outcomeTextColorJs(val label) {
  return guarded(
      [&] { return rgb(outcomeTextColor(isString(label) ? label.as<std::string>() : "")); });
}
val chainInfoPairsJs(val header, val locale) {
  return guarded([&] {
    return pairList(
        chainInfoPairs(readChainHeader(objectArgument(header, "chainInfoPairs", "header")),
                       localeArgument(locale)));
  });
}
val specificationPairsJs(val specification, val locale) {
  return guarded([&] {
    return pairList(specificationPairs(
        readSpecification(objectArgument(specification, "specificationPairs", "specification")),
        localeArgument(locale)));
  });
}
val capabilityPairsJs(val analysis, val locale) {
  return guarded([&] {
    val list = val::array();
    for (const CapabilityPair& pair :
         capabilityPairs(analysisArgument(analysis, "capabilityPairs"), localeArgument(locale))) {
      val record = val::object();
      record.set("label", pair.label);
      record.set("value", pair.value);
      if (pair.hint) record.set("hint", *pair.hint);
      list.call<void>("push", record);
    }
    return list;
  });
}
val outcomeSummaryPairs4(val analysis, val specification, val locale, val options) {
  return guarded([&] {
    OutcomeSummaryOptions parsed;
    if (isPlainObject(options)) parsed.plainLabels = options["plainLabels"].as<bool>();
    return pairList(outcomeSummaryPairs(
        analysisArgument(analysis, "outcomeSummaryPairs"),
        readSpecification(objectArgument(specification, "outcomeSummaryPairs", "specification")),
        localeArgument(locale), parsed));
  });
}
val outcomeSummaryPairs3(val analysis, val specification, val locale) {
  return outcomeSummaryPairs4(analysis, specification, locale, val::undefined());
}
val outcomeSummaryPairs2(val analysis, val specification) {
  return outcomeSummaryPairs4(analysis, specification, val::undefined(), val::undefined());
}

// The locale is optional wherever the report vocabulary reads it; embind matches by arity.
val reportLocale0() {
  return reportLocaleJs(val::undefined());
}
val getReportStrings0() {
  return getReportStringsJs(val::undefined());
}
val projectDisplayName1(val name) {
  return projectDisplayNameJs(name, val::undefined());
}
val alignmentLabel1(val row) {
  return alignmentLabelJs(row, val::undefined());
}
val chainInfoPairs1(val header) {
  return chainInfoPairsJs(header, val::undefined());
}
val specificationPairs1(val specification) {
  return specificationPairsJs(specification, val::undefined());
}
val capabilityPairs1(val analysis) {
  return capabilityPairsJs(analysis, val::undefined());
}
val outcomeLabel0() {
  return outcomeLabelJs(val::undefined());
}
val toReportNumber0() {
  return toReportNumberJs(val::undefined());
}
val formatReportNumber0() {
  return formatReportNumber1(val::undefined());
}
val formatTolerance0() {
  return formatTolerance1(val::undefined());
}
val textOrDash0() {
  return textOrDashJs(val::undefined());
}
val formatDirection0() {
  return formatDirectionJs(val::undefined());
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorvel_i18n) {
  using emscripten::function;
  emscripten::constant("defaultLocale", std::string(defaultLocale));
  emscripten::constant("cpFormulaHint", std::string(cpFormulaHint));
  emscripten::constant("cpkFormulaHint", std::string(cpkFormulaHint));
  function("translate", &translate2);
  function("translate", &translate3);
  defineTableConstants();
  function("jsNumberText", &jsNumberTextJs);
  function("jsFixedText", &jsFixedTextJs);
  function("reportLocale", &reportLocale0);
  function("reportLocale", &reportLocaleJs);
  function("getReportStrings", &getReportStrings0);
  function("getReportStrings", &getReportStringsJs);
  function("toReportNumber", &toReportNumber0);
  function("toReportNumber", &toReportNumberJs);
  function("formatReportNumber", &formatReportNumber0);
  function("formatReportNumber", &formatReportNumber1);
  function("formatReportNumber", &formatReportNumber2);
  function("formatTolerance", &formatTolerance0);
  function("formatTolerance", &formatTolerance1);
  function("formatTolerance", &formatTolerance2);
  function("textOrDash", &textOrDash0);
  function("textOrDash", &textOrDashJs);
  function("formatDirection", &formatDirection0);
  function("formatDirection", &formatDirectionJs);
  function("projectDisplayName", &projectDisplayName1);
  function("projectDisplayName", &projectDisplayNameJs);
  function("alignmentLabel", &alignmentLabel1);
  function("alignmentLabel", &alignmentLabelJs);
  function("outcomeLabel", &outcomeLabel0);
  function("outcomeLabel", &outcomeLabelJs);
  function("isNok", &isNokJs);
  function("outcomeTextColor", &outcomeTextColorJs);
  function("chainInfoPairs", &chainInfoPairs1);
  function("chainInfoPairs", &chainInfoPairsJs);
  function("specificationPairs", &specificationPairs1);
  function("specificationPairs", &specificationPairsJs);
  function("capabilityPairs", &capabilityPairs1);
  function("capabilityPairs", &capabilityPairsJs);
  function("outcomeSummaryPairs", &outcomeSummaryPairs2);
  function("outcomeSummaryPairs", &outcomeSummaryPairs3);
  function("outcomeSummaryPairs", &outcomeSummaryPairs4);
}

}  // namespace quorvel::wasm
