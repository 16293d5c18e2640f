#pragma once

// The project summary: one line of display texts per chain, shown in the summary dialog and
// printed as the first section of the project report.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/json.hpp"
#include "model/random_source.hpp"

namespace quorvel {

struct SummaryRow {
  std::string chainId;
  std::string chainLabel;
  std::string description;  // the trimmed interface description, else "—"
  std::string axis;         // as it stands, else "—" when empty
  std::string nominalGap;
  std::string worstCaseTolerance;
  std::string rssTolerance;
  std::string specLower;
  std::string specUpper;
  std::string cp;
  std::string cpk;
  std::string targetCpk;
  std::string outcome;  // "OK", "NOK" or "NA"
  bool operator==(const SummaryRow&) const = default;
};

// Runs the chain's full analysis on its working copy. `random` only names rows that have no id
// (they never show). Throws NormalizeError when the chain or one of its rows is not an object.
SummaryRow buildSummaryRow(const Json& chain, std::string_view locale, RandomSource& random);
// One row per chain of the project, in order; none when it holds no chain list.
std::vector<SummaryRow> buildSummaryRows(const Json& project, std::string_view locale,
                                         RandomSource& random);

}  // namespace quorvel
