#pragma once

// New records: the default header and specification, the seed rows and the chain and project
// constructors. Records are documents whose members come in the order they are written to a
// project file. `now` is an ISO 8601 UTC time stamp; today's date is its first ten characters.

#include <string_view>

#include "model/json.hpp"
#include "model/random_source.hpp"

namespace quorvel {

inline constexpr int kProjectVersion = 6;

Json defaultChainHeader(std::string_view interfaceId, std::string_view now);
Json defaultSpecification();
// A new linear row with every field at its default (`no` missing).
Json newChainRow(RandomSource& random);
// The three rows a seeded chain starts with, their texts in the locale's language.
Json seedChainRows(std::string_view locale, RandomSource& random);
Json createChain(std::string_view interfaceId, bool seed, std::string_view locale,
                 std::string_view now, RandomSource& random);
// The name is trimmed; a blank one gives the locale's untitled project name.
Json createProject(std::string_view name, bool seed, std::string_view locale, std::string_view now,
                   RandomSource& random);
Json createUntitledProject(bool seed, std::string_view locale, std::string_view now,
                           RandomSource& random);

}  // namespace quorvel
