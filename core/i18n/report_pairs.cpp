/*
 * Builds the label–value rows of a chain report: header information, the specification, capability
 * figures and the outcome summary, each labelled in the given locale. Lengths print with four
 * decimals and ratios with two, through formatReportNumber and formatTolerance. The specification
 * and summary lists gain the gasket rows only when the objective type is exactly
 * gasket-compression; any other text reports as limits.
 */
#include "i18n/report_pairs.hpp"

#include "i18n/report_labels.hpp"
#include "i18n/report_strings.hpp"
#include "i18n/report_values.hpp"

namespace quorvel {
namespace {

constexpr int kLengthDigits = 4;
constexpr int kRatioDigits = 2;  // Cp, Cpk, target Cpk and compression percentages

bool isGasketMode(const Specification& specification) {
  return specification.objectiveType == "gasket-compression";
}

// Copies the label out of the locale table so each pair owns its text.
LabelValue pair(std::string_view label, std::string value) {
  return {std::string(label), std::move(value)};
}

}  // namespace

std::vector<LabelValue> chainInfoPairs(const ChainHeader& header, Locale locale) {
  const ReportStrings& s = getReportStrings(locale);
  // Header values print as stored, untouched; an empty field gives an empty value.
  return {pair(s.interfaceId, header.interfaceId),
          pair(s.axis, header.axis),
          pair(s.description, header.calculatedInterface),
          pair(s.drawingNo, header.documentCode),
          pair(s.owner, header.responsibleDesigners),
          pair(s.version, header.version),
          pair(s.date, header.date)};
}

std::vector<LabelValue> specificationPairs(const Specification& specification, Locale locale) {
  const ReportStrings& s = getReportStrings(locale);
  std::vector<LabelValue> pairs;
  // Gasket mode lists the mode row and four gasket rows first; the limits and target rows then
  // follow in both modes.
  if (isGasketMode(specification)) {
    pairs = {
        pair(s.targetMode, std::string(s.targetModeGasket)),
        pair(s.gasketNominal, formatReportNumber(specification.gasketNominalGap, kLengthDigits)),
        pair(s.gasketTolerance, formatTolerance(specification.gasketTolerance, kLengthDigits)),
        pair(s.gasketMinCompression,
             formatReportNumber(specification.gasketMinCompressionPct, kRatioDigits)),
        pair(s.gasketMaxCompression,
             formatReportNumber(specification.gasketMaxCompressionPct, kRatioDigits))};
  } else {
    pairs = {pair(s.targetMode, std::string(s.targetModeLimits))};
  }
  // So a gasket report has eight rows and a limits report four.
  pairs.push_back(pair(s.specLower, formatReportNumber(specification.lowerLimit, kLengthDigits)));
  pairs.push_back(pair(s.specUpper, formatReportNumber(specification.upperLimit, kLengthDigits)));
  // The stored target, so a cleared target prints "NA" although the analysis uses its default.
  pairs.push_back(pair(s.targetCpk, formatReportNumber(specification.targetCpk, kRatioDigits)));
  return pairs;
}

std::vector<CapabilityPair> capabilityPairs(const AnalysisResult& analysis, Locale locale) {
  const ReportStrings& s = getReportStrings(locale);
  // The Cp and Cpk labels are the same in every locale; the target row has no formula hint.
  return {{"Cp", formatReportNumber(analysis.cp, kRatioDigits), std::string(cpFormulaHint)},
          {"Cpk", formatReportNumber(analysis.cpk, kRatioDigits), std::string(cpkFormulaHint)},
          {std::string(s.targetCpk), formatReportNumber(analysis.targetCpk, kRatioDigits),
           std::nullopt}};
}

// plainLabels changes only the nominal gap label.
std::vector<LabelValue> outcomeSummaryPairs(const AnalysisResult& analysis,
                                            const Specification& specification, Locale locale,
                                            OutcomeSummaryOptions options) {
  const ReportStrings& s = getReportStrings(locale);
  std::vector<LabelValue> pairs = {
      pair(options.plainLabels ? s.nominalGapPlain : s.nominalGap,
           formatReportNumber(analysis.nominalGap, kLengthDigits)),
      pair(s.worstCaseTolerance, formatTolerance(analysis.worstCaseTolerance, kLengthDigits)),
      pair(s.rssTolerance, formatTolerance(analysis.rssTolerance, kLengthDigits))};
  // A limits report stops at three rows; gasket mode adds three compression percentages, for six.
  if (isGasketMode(specification)) {
    pairs.push_back(pair(s.gasketCompressionMin,
                         formatReportNumber(analysis.gasketCompressionMinPct, kRatioDigits)));
    pairs.push_back(pair(s.gasketCompressionMid,
                         formatReportNumber(analysis.gasketCompressionMidPct, kRatioDigits)));
    pairs.push_back(pair(s.gasketCompressionMax,
                         formatReportNumber(analysis.gasketCompressionMaxPct, kRatioDigits)));
  }
  return pairs;
}

}  // namespace quorvel
