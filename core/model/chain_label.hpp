#pragma once

#include <string>
#include <string_view>

#include "model/json.hpp"

namespace quorvel {

// "ID {interfaceId} - {calculatedInterface}" in "en-US", "编号 {interfaceId} —
// {calculatedInterface}" in every other locale; without the second part when the description is
// blank, "?" for an empty (or missing) id. Values of the wrong type are read as their text.
std::string formatChainLabel(const Json& chain, std::string_view locale);

}  // namespace quorvel
