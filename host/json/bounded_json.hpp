#pragma once
// JSON values of bounded depth. Copying, comparing and writing a JSON value recurse once per
// level, so a value from outside is checked, without recursion, before anything else touches it.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel::host {

/// The deepest nesting of lists and objects accepted from outside, as for project files.
inline constexpr std::size_t kMaxJsonDepth = 256;

/// The failure text for a value nested deeper than kMaxJsonDepth.
std::string tooDeepText();

/// Whether `value` nests lists and objects at most `limit` levels deep (a scalar is 0 deep, [] is
/// 1). Linear in the size of the value and without recursion.
bool withinJsonDepth(const nlohmann::json& value, std::size_t limit = kMaxJsonDepth);

/// Why a text was not read.
struct JsonError {
  bool tooDeep = false;  // else a syntax error
  std::string text;      // tooDeepText(), or the JSON reader's description
};

/// Parses `text` when it nests at most kMaxJsonDepth levels deep. The nesting is checked while
/// reading, before any value is built, so a hostile text costs no more than its own length.
std::variant<nlohmann::json, JsonError> parseBoundedJson(std::string_view text);

}  // namespace quorvel::host
