#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel {

inline constexpr std::string_view defaultLocale = "en-US";

// Placeholder values by name, already as text.
using TranslateParams = std::vector<std::pair<std::string, std::string>>;

// The text of a dotted key in a locale, falling back to "en-US" and then to the key itself.
// "{name}" placeholders are filled from params; one without a value stays as written.
std::string translate(std::string_view locale, std::string_view key,
                      const TranslateParams& params = {});

}  // namespace quorvel
