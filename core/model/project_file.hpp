#pragma once

// The project file: one JSON object holding the project record, written as JSON.stringify
// with two-space indentation writes it, read with migration of older files.

#include <stdexcept>
#include <string>
#include <string_view>

#include "model/json.hpp"
#include "model/random_source.hpp"

namespace quorvel {

inline constexpr std::string_view projectFileExtension = ".quorvel.json";
inline constexpr std::string_view kInvalidProjectFileMessage = "无效的项目文件格式";

// A text that is not a project file: not an object, or `chains` not a list.
struct ProjectFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The project as file text: a copy with `version` 6 and `updatedAt` = now. Throws
// ProjectFileError when the project is not an object.
std::string serializeProject(const Json& project, std::string_view now);

// The project held by a file's text, every chain normalised. Throws the JSON reader's error for
// a syntax error (and for nesting deeper than 256 levels), ProjectFileError for a value that is
// not a project, and NormalizeError for a chain or row that is not an object.
Json parseProjectFile(std::string_view text, std::string_view now, RandomSource& random);

// The project's name (or the locale's untitled name when it is empty) + ".quorvel.json".
std::string defaultProjectFileName(const Json& project, std::string_view locale);

// {title, filters: [{name, extensions}]} for the mode "open", "save" or "save-as" (any other
// mode is taken as "save").
Json projectFileDialogOptions(std::string_view locale, std::string_view mode);

}  // namespace quorvel
