#pragma once

// The project file: one JSON object holding the project record, written as JSON.stringify
// with two-space indentation writes it, read with migration of older files.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/json.hpp"
#include "model/project_limits.hpp"
#include "model/random_source.hpp"

namespace quorvel {

inline constexpr std::string_view projectFileExtension = ".quorvel.json";
inline constexpr std::string_view kInvalidProjectFileMessage = "无效的项目文件格式";

// A text that is not a project file: not an object, or `chains` not a list.
struct ProjectFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The project as file text: a copy with `version` 6 and `updatedAt` = now. Throws
// ProjectFileError when the project is not an object, and ProjectLimitError, before any text is
// made, for a project that the reader would refuse: too many chains or rows, or a text larger
// than kMaxProjectFileBytes ("the project file would be larger than 128 MiB").
std::string serializeProject(const Json& project, std::string_view now);

// The project held by a file's text, every chain normalised. Throws JsonSyntaxError ("the
// project file is not JSON: <what> at line L, column C") for a text that JSON.parse refuses,
// ProjectLimitError for a text beyond the limits of project_limits.hpp (checked while reading,
// before any chain is normalised), ProjectFileError for one nested deeper than 256 levels or
// holding no project, and NormalizeError for a chain or row that is not an object.
Json parseProjectFile(std::string_view text, std::string_view now, RandomSource& random);

// The project's name without bidirectional controls (or the locale's untitled name when that
// leaves nothing) + ".quorvel.json".
std::string defaultProjectFileName(const Json& project, std::string_view locale);

// {title, filters: [{name, extensions}]} for the mode "open", "save" or "save-as" (any other
// mode is taken as "save").
Json projectFileDialogOptions(std::string_view locale, std::string_view mode);

}  // namespace quorvel
