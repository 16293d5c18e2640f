#pragma once

// Names, alignment labels, outcome labels and their colour, and the capability formula hints as
// the reports and the results panel print them.

#include <optional>
#include <string>
#include <string_view>

#include "engine/records.hpp"
#include "engine/verdict.hpp"

namespace quorvel {

struct RgbColor {
  int red;
  int green;
  int blue;
  bool operator==(const RgbColor&) const = default;
};

inline constexpr RgbColor nokTextColor{220, 38, 38};
inline constexpr RgbColor outcomeDefaultTextColor{0, 0, 0};

// The same in both languages; "−" is the minus sign.
inline constexpr std::string_view cpFormulaHint = "(USL−LSL)/6σ";
inline constexpr std::string_view cpkFormulaHint = "min((USL−μ)/3σ, (μ−LSL)/3σ)";

// The trimmed name, or the locale's untitled project name when nothing is left.
std::string projectDisplayName(std::string_view name, std::optional<std::string_view> locale);
// The locale's label for the row's alignment ("right" when it has none).
std::string alignmentLabel(const ChainRow& row, std::optional<std::string_view> locale);
// "NOK" for "NOT OK", "OK" for "OK", "NA" for anything else or absent.
std::string outcomeLabel(const std::optional<Verdict>& outcome);
bool isNok(std::string_view label);
RgbColor outcomeTextColor(std::string_view label);

}  // namespace quorvel
