/*
 * Names each project limit for the page and enforces the byte, chain and row limits, throwing
 * ProjectLimitError with the count found and the maximum. checkProjectFileSize runs on a file's
 * text before it is parsed. checkProjectCounts runs on a chain list that is already parsed,
 * summing its rows through rowsOf.
 */
#include "model/project_limits.hpp"

#include "model/document.hpp"

namespace quorvel {

const char* projectLimitName(ProjectLimit limit) {
  switch (limit) {
    case ProjectLimit::kBytes:
      return "bytes";
    case ProjectLimit::kValues:
      return "values";
    case ProjectLimit::kChains:
      return "chains";
    case ProjectLimit::kRows:
      return "rows";
  }
  // Reached only for a value outside the four enumerators, which is then named "bytes".
  return "bytes";
}

void checkProjectFileSize(std::size_t bytes) {
  if (bytes > kMaxProjectFileBytes) {
    // The MiB figure is the limit shifted right by 20 bits, so 128 << 20 bytes reads "128 MiB".
    throw ProjectLimitError(
        ProjectLimit::kBytes, bytes, kMaxProjectFileBytes,
        "the project file is larger than " + std::to_string(kMaxProjectFileBytes >> 20) + " MiB");
  }
}

std::size_t rowsOf(const Json& chains) {
  std::size_t rows = 0;
  for (const Json& chain : chains) {
    const Json& list = memberOf(chain, "chainRows");
    if (list.is_array()) rows += list.size();
  }
  return rows;
}

void checkProjectCounts(const Json& chains) {
  // A value that is no list counts as no chains, so nothing is thrown.
  if (!chains.is_array()) return;
  const auto tooMany = [](ProjectLimit limit, const char* what, std::size_t count,
                          std::size_t maximum) {
    return ProjectLimitError(limit, count, maximum,
                             "the project holds " + std::to_string(count) + " " + what +
                                 ", more than " + std::to_string(maximum));
  };
  // Chains are checked before rows, so a list over both limits is reported as too many chains.
  if (chains.size() > kMaxProjectChains)
    throw tooMany(ProjectLimit::kChains, "chains", chains.size(), kMaxProjectChains);
  const std::size_t rows = rowsOf(chains);
  if (rows > kMaxProjectRows) throw tooMany(ProjectLimit::kRows, "rows", rows, kMaxProjectRows);
}

}  // namespace quorvel
