#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace quorvel {

// Documents keep their members in the order they were written or built.
using Json = nlohmann::ordered_json;

// Adds a member at the end of an object without searching it first. `object[key] = value` looks
// the key up among all members, which makes an object with a key per row quadratic to build.
// The caller guarantees that the object is one and that it holds no member of that name yet.
inline void appendNewMember(Json& object, std::string key, Json value) {
  auto& members = object.get_ref<Json::object_t&>();
  static_cast<Json::object_t::Container&>(members).emplace_back(std::move(key), std::move(value));
}

}  // namespace quorvel
