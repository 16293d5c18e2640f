#include "model/project_file_watch.hpp"

#include <optional>
#include <string>

#include "model/project_limits.hpp"

namespace quorvel {
namespace {

// Where a list or object stands in a project: the project, its chain list, a chain, a chain's
// row list, and a record (a header, a specification or a row), whose fields are single values.
enum Tag : int { kProject, kChainList, kChain, kRowList, kRecord };

[[noreturn]] void refuseMoreThan(ProjectLimit limit, const char* what, std::size_t maximum) {
  throw ProjectLimitError(
      limit, std::nullopt, maximum,
      "the project file holds more than " + std::to_string(maximum) + " " + what);
}

}  // namespace

int ProjectFileWatch::opened(int outer, std::string_view key, bool isList) {
  switch (outer) {
    case kDocument:
      return isList ? kDropped : kProject;
    case kProject:
      return isList && key == "chains" ? kChainList : kDropped;
    case kChainList:
      if (isList) return kDropped;
      rowsOfChain_ = 0;
      chainHasRows_ = false;
      return kChain;
    case kChain:
      if (isList) return key == "chainRows" ? kRowList : kDropped;
      return key == "header" || key == "specification" ? kRecord : kDropped;
    case kRowList:
      return isList ? kDropped : kRecord;
    default:
      return kDropped;
  }
}

void ProjectFileWatch::placed(int tag, std::string_view key) {
  if (tag == kChainList && ++chains_ > kMaxProjectChains)
    refuseMoreThan(ProjectLimit::kChains, "chains", kMaxProjectChains);
  if (tag == kRowList) {
    ++rowsOfChain_;
    if (++rows_ > kMaxProjectRows) refuseMoreThan(ProjectLimit::kRows, "rows", kMaxProjectRows);
  }
  // A repeated name replaces what was counted under it so far.
  if (tag == kProject && key == "chains") {
    if (haveChains_) chains_ = rows_ = 0;
    haveChains_ = true;
  } else if (tag == kChain && key == "chainRows") {
    if (chainHasRows_) rows_ -= rowsOfChain_;
    rowsOfChain_ = 0;
    chainHasRows_ = true;
  }
}

}  // namespace quorvel
