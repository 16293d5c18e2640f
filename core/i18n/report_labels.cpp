/*
 * Turns project names, row alignments and verdicts into the texts and colour that reports print,
 * taking locale texts from getReportStrings.
 */
#include "i18n/report_labels.hpp"

#include "engine/shaft_hole.hpp"
#include "i18n/js_whitespace.hpp"
#include "i18n/report_strings.hpp"

namespace quorvel {

std::string projectDisplayName(std::string_view name, std::optional<std::string_view> locale) {
  const std::string_view trimmed = trimJsWhitespace(name);
  // A name of only white space counts as empty and prints the untitled name.
  if (trimmed.empty()) return std::string(getReportStrings(locale).unnamedProject);
  return std::string(trimmed);
}

std::string alignmentLabel(const ChainRow& row, std::optional<std::string_view> locale) {
  const ReportStrings& strings = getReportStrings(locale);
  const std::string align = getShaftHoleAlign(row);
  if (align == "left") return std::string(strings.alignLeft);
  if (align == "right") return std::string(strings.alignRight);
  // Center and any unrecognised alignment both print the centre label.
  return std::string(strings.alignCenter);
}

std::string outcomeLabel(const std::optional<Verdict>& outcome) {
  // An empty optional equals no verdict, so an absent outcome falls through to NA.
  if (outcome == kVerdictNotOk) return "NOK";
  if (outcome == kVerdictOk) return "OK";
  return "NA";
}

bool isNok(std::string_view label) {
  return label == "NOK";
}

RgbColor outcomeTextColor(std::string_view label) {
  return isNok(label) ? nokTextColor : outcomeDefaultTextColor;
}

}  // namespace quorvel
