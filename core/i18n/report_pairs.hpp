#pragma once

// The label-value lists from which the reports build their tables. Labels come from the
// locale's report vocabulary; values are display texts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analysis.hpp"
#include "engine/records.hpp"

namespace quorvel {

struct LabelValue {
  std::string label;
  std::string value;
  bool operator==(const LabelValue&) const = default;
};

struct CapabilityPair {
  std::string label;
  std::string value;
  std::optional<std::string> hint;
  bool operator==(const CapabilityPair&) const = default;
};

struct OutcomeSummaryOptions {
  bool plainLabels = false;  // "Nominal Result" instead of "Nominal Result (μ)"
};

using Locale = std::optional<std::string_view>;

// ID, axis, description, drawing number, owner, version, date; texts unchanged.
std::vector<LabelValue> chainInfoPairs(const ChainHeader& header, Locale locale);
// Target mode, then (gasket mode only) the gasket figures, then the limits and the target Cpk.
std::vector<LabelValue> specificationPairs(const Specification& specification, Locale locale);
// Cp and Cpk with their formula hints, then the effective target Cpk.
std::vector<CapabilityPair> capabilityPairs(const AnalysisResult& analysis, Locale locale);
// Nominal result, worst case, RSS, and in gasket mode the three compression figures.
std::vector<LabelValue> outcomeSummaryPairs(const AnalysisResult& analysis,
                                            const Specification& specification, Locale locale,
                                            OutcomeSummaryOptions options = {});

}  // namespace quorvel
