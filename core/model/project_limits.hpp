#pragma once

// How large a project may be. The project-file reader and writer and the restore from web
// storage share these limits, so that whatever is written can be read again. They lie far above
// any real project (a few chains of tens of rows) and bound what a hostile text can cost: a
// refused text is refused after one reading pass, before anything is normalised.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "model/json.hpp"

namespace quorvel {

// The largest project file, in bytes of UTF-8: 100,000 rows with long texts still fit.
inline constexpr std::size_t kMaxProjectFileBytes = std::size_t{128} << 20;
// The most JSON values (texts, numbers, lists, objects...) a project file's text may hold; a
// project at kMaxProjectRows holds about 4,400,000.
inline constexpr std::size_t kMaxProjectFileValues = 8'000'000;
inline constexpr std::size_t kMaxProjectChains = 1'000;
// Rows in all the chains of a project together.
inline constexpr std::size_t kMaxProjectRows = 200'000;

enum class ProjectLimit { kBytes, kValues, kChains, kRows };

// A project or a project file beyond one of the limits: which one, how much it holds (nothing
// when only "more than `maximum`" is known: the reader stops there) and the limit.
struct ProjectLimitError : std::runtime_error {
  ProjectLimitError(ProjectLimit limit, std::optional<std::size_t> count, std::size_t maximum,
                    const std::string& message)
      : std::runtime_error(message), limit(limit), count(count), maximum(maximum) {}
  ProjectLimit limit;
  std::optional<std::size_t> count;
  std::size_t maximum;
};

// The limit's name as the page knows it: "bytes", "values", "chains" or "rows".
const char* projectLimitName(ProjectLimit limit);

// Throws ProjectLimitError ("the project file is larger than 128 MiB") for a text of more bytes.
void checkProjectFileSize(std::size_t bytes);

// The rows in a list of chains: the lengths of their `chainRows` lists (members that are not lists,
// and chains that are no objects, count as none).
std::size_t rowsOf(const Json& chains);

// Throws ProjectLimitError for a list of more than kMaxProjectChains chains or of chains holding
// more than kMaxProjectRows rows together ("the project holds 250000 rows, more than 200000").
// Members that are not lists count as no rows.
void checkProjectCounts(const Json& chains);

}  // namespace quorvel
