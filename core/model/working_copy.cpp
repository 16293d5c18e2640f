/*
 * Moves one chain of a project into and out of the three-member form in which it is edited.
 * chainWorkingCopy takes a copy out with every row normalised. applyWorkingCopy writes the three
 * members back over a chain. commitWorkingCopy does the same inside a project and stamps the
 * project with the time it is given.
 */
#include "model/working_copy.hpp"

#include <string>

#include "model/document.hpp"
#include "model/normalize.hpp"

namespace quorvel {

Json chainWorkingCopy(const Json& chain, RandomSource& random) {
  if (!chain.is_object()) throw NormalizeError("chainWorkingCopy: a chain must be an object");
  Json rows = Json::array();
  const Json& given = memberOf(chain, "chainRows");
  // A chainRows member that is not an array gives an empty row list rather than an error.
  if (given.is_array()) {
    for (const Json& row : given) rows.push_back(normalizeChainRow(row, random));
  }
  Json copy = Json::object();
  copy["header"] = memberOf(chain, "header");
  copy["specification"] = memberOf(chain, "specification");
  copy["chainRows"] = std::move(rows);
  return copy;
}

Json applyWorkingCopy(const Json& chain, const Json& copy) {
  if (!chain.is_object()) throw NormalizeError("applyWorkingCopy: a chain must be an object");
  Json result = chain;
  // Only these three members are replaced; the chain's id and every other member are kept from the
  // original.
  for (const char* part : {"header", "specification", "chainRows"}) {
    result[part] = memberOf(copy, part);
  }
  return result;
}

Json commitWorkingCopy(const Json& project, const Json& chainId, const Json& copy,
                       std::string_view now) {
  const Json& chains = memberOf(project, "chains");
  if (!chains.is_array() || chains.empty()) return project;
  // target stays 0 when no chain has the id, so the copy then lands on the first chain.
  std::size_t target = 0;
  for (std::size_t i = 0; i < chains.size(); ++i) {
    if (memberOf(chains[i], "id") == chainId) {
      target = i;
      break;
    }
  }
  // Both changes go into a copy, and the given project is left as it was.
  Json result = project;
  result["updatedAt"] = std::string(now);
  result["chains"][target] = applyWorkingCopy(chains[target], copy);
  return result;
}

}  // namespace quorvel
