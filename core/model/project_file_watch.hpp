#pragma once

// Follows a project file's text while the JSON reader reads it (readJson's watch): counts its
// chains and rows, so that a text beyond the project limits is refused at the first chain or row
// too many rather than after it is read whole, and drops every list and object that stands where
// a project holds none (every field of a record is a single value), so that no text can make the
// reader build what the normaliser would throw away.

#include <cstddef>
#include <string_view>

#include "model/json.hpp"
#include "model/json_reader.hpp"

namespace quorvel {

// Throws ProjectLimitError ("the project file holds more than 200000 rows"); a repeated `chains`
// or `chainRows` member replaces what was counted under the name before, as it replaces the
// value. A list that grows past a limit is refused even when a later member of the same name
// would have replaced it. A dropped list or object is kept empty: a field holding one reads as
// the same wrong type.
class ProjectFileWatch final : public JsonReadWatch {
 public:
  int opened(int outer, std::string_view key, bool isList) override;
  void placed(int tag, std::string_view key) override;

 private:
  std::size_t chains_ = 0;
  std::size_t rows_ = 0;         // in all the chains
  std::size_t rowsOfChain_ = 0;  // in the `chainRows` of the chain being read
  bool haveChains_ = false;      // the project has had a `chains` member
  bool chainHasRows_ = false;    // the chain being read has had a `chainRows` member
};

}  // namespace quorvel
