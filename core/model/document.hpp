#pragma once

// Small reading helpers over documents.

#include <string>
#include <string_view>

#include "model/json.hpp"

namespace quorvel {

// The member, or null when it is absent or the value is not an object.
inline const Json& memberOf(const Json& object, std::string_view key) {
  static const Json kNull;
  if (!object.is_object()) return kNull;
  const auto it = object.find(key);
  return it == object.end() ? kNull : *it;
}

// Today's date (year-month-day) from an ISO 8601 time stamp: its first ten characters.
inline std::string dateOf(std::string_view timeStamp) {
  return std::string(timeStamp.substr(0, 10));
}

}  // namespace quorvel
