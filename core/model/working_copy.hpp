#pragma once

// The form in which one chain of a project is edited: {header, specification, chainRows}.

#include <string_view>

#include "model/json.hpp"
#include "model/random_source.hpp"

namespace quorvel {

// The chain's header and specification as they are (null when missing) and its rows through
// normalizeChainRow (none when the chain holds no list). Throws NormalizeError for a chain
// that is not an object or a row that is not one.
Json chainWorkingCopy(const Json& chain, RandomSource& random);

// The chain with header, specification and rows taken from the copy; everything else stays.
// Throws NormalizeError when the chain is not an object.
Json applyWorkingCopy(const Json& chain, const Json& copy);

// The project with the copy written into the chain of that id (else the first chain) and
// `updatedAt` = now. A project without chains comes back unchanged.
Json commitWorkingCopy(const Json& project, const Json& chainId, const Json& copy,
                       std::string_view now);

}  // namespace quorvel
