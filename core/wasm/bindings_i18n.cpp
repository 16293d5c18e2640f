// Dictionaries, translate, the report vocabulary and the value formatters as the page sees them:
// plain objects in, plain objects and texts out.

#include <emscripten/bind.h>

#include <cmath>

#include "i18n/dictionaries.hpp"
#include "i18n/report_labels.hpp"
#include "i18n/report_pairs.hpp"
#include "i18n/report_strings.hpp"
#include "i18n/report_values.hpp"
#include "i18n/translate.hpp"
#include "model/engine_records.hpp"
#include "wasm/arguments.hpp"
#include "wasm/js_glue.hpp"
#include "wasm/js_value.hpp"

namespace quorvel::wasm {
namespace {

using emscripten::val;

// Coerces with the page's String(), for values that are neither number nor text.
std::string jsString(const val& value) {
  return val::global("String")(value).as<std::string>();
}

ReportValue reportValueArgument(const val& value) {
  // Numbers are tried before texts. Undefined and null give an empty ReportValue, and anything
  // else keeps its String() text as OtherValue, so true becomes "true".
  if (value.isUndefined() || value.isNull()) return {};
  if (const auto number = numberArgument(value)) return *number;
  if (isText(value)) return value.as<std::string>();
  return OtherValue{jsString(value)};
}

int digitsArgument(const val& digits, const char* function) {
  // Undefined gives four digits; null is not undefined and so reaches the check below and is
  // refused.
  if (digits.isUndefined()) return 4;
  const auto number = numberArgument(digits);
  // NaN fails the floor comparison because NaN never equals itself. For example, 2.5 floors to 2
  // and is refused, 101 and Infinity exceed 100, and 100 passes.
  if (!number || *number != std::floor(*number) || *number < 0 || *number > 100) {
    throw ArgumentError(std::string(function) + ": digits must be a whole number from 0 to 100");
  }
  return static_cast<int>(*number);
}

// Placeholder values as String(value) would write them; null and undefined leave the
// placeholder as written.
TranslateParams paramsArgument(const val& params) {
  TranslateParams result;
  // Anything but a plain object, arrays and null included, yields no placeholders rather than an
  // error.
  if (!isPlainObject(params)) return result;
  // Object.keys lists only the object's own enumerable keys, so inherited members are never read.
  const val names = val::global("Object").call<val>("keys", params);
  const int count = names["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    const val name = names[i];
    const val value = params[name];
    if (value.isUndefined() || value.isNull()) continue;
    // Every remaining value is coerced by textArgument, so 3 gives "3" and false gives "false".
    result.emplace_back(name.as<std::string>(), textArgument(value));
  }
  return result;
}

// The fields of an analysis result that the pair lists print; what is missing or not a number
// prints as "NA". Only those members are read: the result's rows stay on the page's side.
AnalysisResult analysisArgument(const val& analysis, const char* function) {
  if (!isPlainObject(analysis)) {
    throw ArgumentError(std::string(function) + ": analysis must be an object");
  }
  // A missing or non-number member becomes NaN here, while an infinite one is kept.
  const auto number = [&](const char* key) {
    return numberArgument(analysis[key]).value_or(std::nan(""));
  };
  const auto numberOrNA = [&](const char* key) {
    const auto value = numberArgument(analysis[key]);
    // Unlike number(), an infinite value also becomes NA, so a cpk of Infinity prints as "NA".
    return value && std::isfinite(*value) ? NumberOrNA(*value) : NumberOrNA::na();
  };
  AnalysisResult result;
  result.nominalGap = number("nominalGap");
  result.worstCaseTolerance = number("worstCaseTolerance");
  result.rssTolerance = number("rssTolerance");
  result.targetCpk = number("targetCpk");
  result.cp = numberOrNA("cp");
  result.cpk = numberOrNA("cpk");
  result.gasketCompressionMinPct = numberOrNA("gasketCompressionMinPct");
  result.gasketCompressionMidPct = numberOrNA("gasketCompressionMidPct");
  result.gasketCompressionMaxPct = numberOrNA("gasketCompressionMaxPct");
  return result;
}

val rgb(const RgbColor& color) {
  val list = val::array();
  // Pushes the three channels in one call, giving [red, green, blue].
  list.call<void>("push", color.red, color.green, color.blue);
  return list;
}

val pairList(const std::vector<LabelValue>& pairs) {
  val list = val::array();
  for (const LabelValue& pair : pairs) {
    val entry = val::array();
    // Each pair becomes a two-element list, [label, value].
    entry.call<void>("push", pair.label, pair.value);
    list.call<void>("push", entry);
  }
  return list;
}

// --- exported functions ---

val translateJs(val locale, val key, val params) {
  // The locale is read as text, so a number locale is coerced rather than treated as absent as
  // localeArgument would.
  return val(translate(textArgument(locale), textArgument(key), paramsArgument(params)));
}
// Constants that are objects cannot go through embind's constant(): its text type may not be
// registered yet while the bindings run (see js_glue.hpp).
void defineTableConstants() {
  Json table = Json::object();
  // Builds one object per locale, keyed by the locale's name, with the dictionary's entries as its
  // members.
  for (const LocaleDictionary& entry : dictionaries()) {
    Json dictionary = Json::object();
    for (std::size_t i = 0; i < entry.dictionary.size; ++i) {
      appendNewMember(dictionary, std::string(entry.dictionary.entries[i].first),
                      std::string(entry.dictionary.entries[i].second));
    }
    table[std::string(entry.locale)] = std::move(dictionary);
  }
  defineFrozenConstant("dictionaries", table);
  // The colour crosses in the same [red, green, blue] order that rgb() produces.
  defineFrozenConstant("nokTextColor",
                       Json{nokTextColor.red, nokTextColor.green, nokTextColor.blue});
}

val reportLocaleJs(val locale) {
  return val(std::string(reportLocale(localeArgument(locale))));
}
val getReportStringsJs(val locale) {
  const ReportStrings& strings = getReportStrings(localeArgument(locale));
  val record = val::object();
  // Each listed field holds a member pointer into ReportStrings, so the record gets exactly one
  // text per listed field.
  for (const ReportStringsField& field : reportStringsFields) {
    record.set(std::string(field.name), std::string(strings.*field.member));
  }
  return record;
}

val toReportNumberJs(val value) {
  const std::optional<NumberOrNA> number = toReportNumber(reportValueArgument(value));
  // No number gives undefined, NA gives the text "NA", and anything else gives the number itself.
  if (!number) return val::undefined();
  return number->isNA() ? val("NA") : val(number->value());
}
val formatReportNumberJs(val value, val digits) {
  return val(
      formatReportNumber(reportValueArgument(value), digitsArgument(digits, "formatReportNumber")));
}
val formatToleranceJs(val value, val digits) {
  return val(
      formatTolerance(reportValueArgument(value), digitsArgument(digits, "formatTolerance")));
}
val textOrDashJs(val value) {
  return val(textOrDash(reportValueArgument(value)));
}
val formatDirectionJs(val direction) {
  return val(formatDirection(numberArgument(direction)));
}

val projectDisplayNameJs(val name, val locale) {
  return val(projectDisplayName(textArgument(name), localeArgument(locale)));
}
val alignmentLabelJs(val row, val locale) {
  return val(alignmentLabel(readChainRow(objectArgument(row, "alignmentLabel", "row")),
                            localeArgument(locale)));
}
val outcomeLabelJs(val outcome) {
  std::optional<Verdict> verdict;
  // Any text becomes the verdict; a non-text outcome leaves it empty.
  if (isText(outcome)) verdict = outcome.as<std::string>();
  return val(outcomeLabel(verdict));
}
val isNokJs(val label) {
  // A non-text label is false without consulting isNok.
  return val(isText(label) && isNok(label.as<std::string>()));
}
val outcomeTextColorJs(val label) {
  // A non-text label is looked up as the empty text.
  return rgb(outcomeTextColor(isText(label) ? label.as<std::string>() : ""));
}
val chainInfoPairsJs(val header, val locale) {
  return pairList(chainInfoPairs(
      readChainHeader(objectArgument(header, "chainInfoPairs", "header")), localeArgument(locale)));
}
val specificationPairsJs(val specification, val locale) {
  return pairList(specificationPairs(
      readSpecification(objectArgument(specification, "specificationPairs", "specification")),
      localeArgument(locale)));
}
val capabilityPairsJs(val analysis, val locale) {
  val list = val::array();
  for (const CapabilityPair& pair :
       capabilityPairs(analysisArgument(analysis, "capabilityPairs"), localeArgument(locale))) {
    val record = val::object();
    record.set("label", pair.label);
    record.set("value", pair.value);
    // The "hint" member is set only when a hint exists, so the page sees it missing otherwise.
    if (pair.hint) record.set("hint", *pair.hint);
    list.call<void>("push", record);
  }
  return list;
}
val outcomeSummaryPairsJs(val analysis, val specification, val locale, val options) {
  OutcomeSummaryOptions parsed;
  // plainLabels is read only when options is a plain object; otherwise the parsed options keep
  // their defaults.
  if (isPlainObject(options)) parsed.plainLabels = options["plainLabels"].as<bool>();
  return pairList(outcomeSummaryPairs(
      analysisArgument(analysis, "outcomeSummaryPairs"),
      readSpecification(objectArgument(specification, "outcomeSummaryPairs", "specification")),
      localeArgument(locale), parsed));
}
}  // namespace

EMSCRIPTEN_BINDINGS(quorvel_i18n) {
  emscripten::constant("defaultLocale", std::string(defaultLocale));
  emscripten::constant("cpFormulaHint", std::string(cpFormulaHint));
  emscripten::constant("cpkFormulaHint", std::string(cpkFormulaHint));
  // Object constants are defined from here, during the bindings, together with the other
  // constants.
  defineTableConstants();
  // Registers translate for two or three arguments; an omitted params arrives as undefined and
  // yields no placeholders.
  exportFunction<&translateJs, 2>("translate");
  // A required count of 0 lets every parameter be left out, each then arriving as undefined.
  exportFunction<&reportLocaleJs, 0>("reportLocale");
  exportFunction<&getReportStringsJs, 0>("getReportStrings");
  exportFunction<&toReportNumberJs, 0>("toReportNumber");
  exportFunction<&formatReportNumberJs, 0>("formatReportNumber");
  exportFunction<&formatToleranceJs, 0>("formatTolerance");
  exportFunction<&textOrDashJs, 0>("textOrDash");
  exportFunction<&formatDirectionJs, 0>("formatDirection");
  exportFunction<&projectDisplayNameJs, 1>("projectDisplayName");
  exportFunction<&alignmentLabelJs, 1>("alignmentLabel");
  exportFunction<&outcomeLabelJs, 0>("outcomeLabel");
  // With no count given, every parameter is required.
  exportFunction<&isNokJs>("isNok");
  exportFunction<&outcomeTextColorJs>("outcomeTextColor");
  exportFunction<&chainInfoPairsJs, 1>("chainInfoPairs");
  exportFunction<&specificationPairsJs, 1>("specificationPairs");
  exportFunction<&capabilityPairsJs, 1>("capabilityPairs");
  exportFunction<&outcomeSummaryPairsJs, 2>("outcomeSummaryPairs");
}

}  // namespace quorvel::wasm
