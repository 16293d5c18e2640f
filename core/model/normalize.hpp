#pragma once

// Completing records that come from outside (a project file, web storage) with their defaults
// and migrating the fields of older files. Every field comes out of its own type, read one way
// wherever it stands:
// - a text field takes a text as it is, and a number or a flag as JavaScript writes it;
// - a number field takes what toNumberValue reads (a finite number, or a text spelling one);
// - a limit takes what toLimitValue reads, a code field one of its codes, the direction +1 or -1
//   by its sign;
// - anything else (null, a list, an object, an unreadable text) counts as missing and gets the
//   field's default.
// Members that are no fields are dropped.
//
// The normalisers of chains can instead keep what a number field held that reads as no number
// (see UnreadNumber): a project file holds what was typed, and it must not turn into a value.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/json.hpp"
#include "model/random_source.hpp"

namespace quorvel {

// A record that cannot be normalised: a chain or a row that is not an object.
struct NormalizeError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
  // Where it stands, from 0, when a list was being normalised: the chain (normalizeChains) and
  // the row (normalizeChain; none when the chain itself is no object).
  std::optional<std::size_t> chain;
  std::optional<std::size_t> row;
};

// A number field that the record shows (a linear row's nominal, tolerance and Cp, a pair's six
// part fields, every row's number; the limits or the gasket data by the objective, the target)
// holding a value that reads as no number: a text that does not read in full as one (the
// project file's reader gives a number literal beyond the doubles as its text), an infinite
// number, or a flag. Empty texts, null and a limit's "NA" are no such value; nor are lists and
// objects, which count as missing. `text` is the value as a text field would read it.
struct UnreadNumber {
  std::size_t chain = 0;           // from 0
  std::optional<std::size_t> row;  // from 0; none for a field of the specification
  std::string field;
  std::string text;
  bool operator==(const UnreadNumber&) const = default;
};
using UnreadNumbers = std::vector<UnreadNumber>;

// Any value → the nine header fields; a missing header or one that is no object gives the
// defaults (interface id "1", the date of `now`). Empty notes are rebuilt from the older
// `requirementDescription` and `referencedDocuments`.
Json normalizeChainHeader(const Json& header, std::string_view now);

// A row object → a complete row in field order; the pair-only fields only on pair rows.
// Throws NormalizeError when the row is not an object.
Json normalizeChainRow(const Json& row, RandomSource& random);

// The specification of a chain read from outside, the target before the objective type; in the
// gasket objective the limits are derived from the gasket data again.
Json normalizeSpecification(const Json& specification);

// A chain object → a complete chain. Rows without `no` get their position (from 1); a row whose
// id an earlier row already has gets a new id. Throws NormalizeError when the chain or one of
// its rows is not an object.
Json normalizeChain(const Json& chain, std::string_view now, RandomSource& random);

// Every chain of a list through normalizeChain; a chain whose id an earlier chain already has
// gets a new id, so that no chain stands for another. Throws ProjectLimitError, before anything
// is normalised, for a list beyond the project's chain or row counts (project_limits.hpp).
// Given `unread`, every UnreadNumber is listed there, in the order of the chains, and its field
// left empty (null, a limit "NA") rather than given its default.
Json normalizeChains(const Json& chains, std::string_view now, RandomSource& random,
                     UnreadNumbers* unread = nullptr);

// A project object → `version` (6 when missing), `projectName` (the fixed Chinese untitled name
// when missing, whatever the page's language), `createdAt` and `updatedAt` (`now` when missing)
// and its chains through normalizeChains (none when they are no list), `unread` with them.
Json normalizeProject(const Json& project, std::string_view now, RandomSource& random,
                      UnreadNumbers* unread = nullptr);

}  // namespace quorvel
