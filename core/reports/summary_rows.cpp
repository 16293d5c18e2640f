/*
 * Turns each chain of a project into a row of display strings for the summary. Each chain passes
 * through chainWorkingCopy, readWorkingCopy and analyzeChain, and the resulting figures are
 * formatted for the locale. Empty texts show as a dash.
 */
#include "reports/summary_rows.hpp"

#include "engine/analysis.hpp"
#include "i18n/js_whitespace.hpp"
#include "i18n/report_labels.hpp"
#include "i18n/report_values.hpp"
#include "model/chain_label.hpp"
#include "model/document.hpp"
#include "model/engine_records.hpp"
#include "model/working_copy.hpp"

namespace quorvel {
namespace {

constexpr const char* kDash = "—";

std::string orDash(std::string_view text) {
  return text.empty() ? kDash : std::string(text);
}

}  // namespace

SummaryRow buildSummaryRow(const Json& chain, std::string_view locale, RandomSource& random) {
  // The raw chain is normalised into a working copy and read into typed records before the
  // analysis runs.
  const ChainWorkingCopy copy = readWorkingCopy(chainWorkingCopy(chain, random));
  const AnalysisResult analysis = analyzeChain(copy);
  // The description is trimmed the way JavaScript trims, so a description of only white space
  // shows as a dash. The axis is not trimmed, so only an empty axis does. Cp, Cpk and the target
  // are formatted with two decimals, while the other numbers use formatReportNumber's default.
  return SummaryRow{
      .chainId = readText(memberOf(chain, "id")),
      .chainLabel = formatChainLabel(chain, locale),
      .description = orDash(trimJsWhitespace(copy.header.calculatedInterface)),
      .axis = orDash(copy.header.axis),
      .nominalGap = formatReportNumber(analysis.nominalGap),
      .worstCaseTolerance = formatTolerance(analysis.worstCaseTolerance),
      .rssTolerance = formatTolerance(analysis.rssTolerance),
      .specLower = formatReportNumber(copy.specification.lowerLimit),
      .specUpper = formatReportNumber(copy.specification.upperLimit),
      .cp = formatReportNumber(analysis.cp, 2),
      .cpk = formatReportNumber(analysis.cpk, 2),
      .targetCpk = formatReportNumber(analysis.targetCpk, 2),
      .outcome = outcomeLabel(analysis.analysisOutcome),
  };
}

std::vector<SummaryRow> buildSummaryRows(const Json& project, std::string_view locale,
                                         RandomSource& random) {
  std::vector<SummaryRow> rows;
  const Json& chains = memberOf(project, "chains");
  // A project whose chains member is not an array gives no rows.
  if (!chains.is_array()) return rows;
  rows.reserve(chains.size());
  // A chain that throws stops the whole list: the exception leaves this function and no partial
  // list is returned.
  for (const Json& chain : chains) rows.push_back(buildSummaryRow(chain, locale, random));
  return rows;
}

}  // namespace quorvel
