#pragma once

#include <nlohmann/json.hpp>

namespace quorvel {

// Documents keep their members in the order they were written or built.
using Json = nlohmann::ordered_json;

}  // namespace quorvel
