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

// Why a text is no project file, apart from the limits (ProjectLimitError): it is not JSON, it
// is nested too deep, it holds no project (not an object, or `chains` not a list), or one of its
// chains or rows is not an object.
enum class ProjectFileFault { kNotJson, kTooDeep, kNotProject, kChainNotObject, kRowNotObject };

// The fault's name as the page knows it: "notJson", "tooDeep", "notProject", "chainNotObject"
// or "rowNotObject".
const char* projectFileFaultName(ProjectFileFault fault);

struct ProjectFileError : std::runtime_error {
  ProjectFileError(ProjectFileFault fault, const std::string& message)
      : std::runtime_error(message), fault(fault) {}
  ProjectFileFault fault;
  // Where, counted from 1 (0 where it does not apply): the line and column of a text that is not
  // JSON; the chain, and the row within it, that is not an object.
  std::size_t line = 0;
  std::size_t column = 0;
  std::size_t chain = 0;
  std::size_t row = 0;
};

// The texts typed into a project's number fields that read as no number, a list of
// {chainId, rowId (for a row's field), field, text}: the page keeps them beside the project,
// whose fields hold no value. A project file holds each text in its field, as a JSON text.

// The project as file text, written as the reader reads it: every chain normalised (so that the
// members come in one order whatever the project's history, and the file reads back to what was
// written), `version` 6 and `updatedAt` = now. Each of `unreadTexts` (see above) whose field the
// project shows and leaves empty is written in that field, if the reader reads it back as the
// same text (a text spelling a number or a limit's "NA" is not); the first of chains or rows
// sharing an id is the one meant. Throws ProjectFileError when the project is not an object, and
// ProjectLimitError, before any text is made, for a project that the reader would refuse: too
// many chains or rows, or a text larger than kMaxProjectFileBytes ("the project file would be
// larger than 128 MiB").
std::string serializeProject(const Json& project, std::string_view now, RandomSource& random,
                             const Json& unreadTexts = Json::array());

// The project held by a file's text, every chain normalised. A number field that the project
// shows and that holds a value reading as no number (UnreadNumber in normalize.hpp: a text, a
// number beyond the doubles, a flag) comes out empty, and its text, by the ids the project comes
// out with, goes into `unreadTexts` when given (see above; a list in the order of the file).
// Throws ProjectLimitError for a text beyond the limits of project_limits.hpp (its size before
// reading, its chains and rows as soon as one is too many, its values as soon as one is too
// many), and ProjectFileError for every other text that holds no project ("the project file is
// not JSON: <what> at line L, column C").
Json parseProjectFile(std::string_view text, std::string_view now, RandomSource& random,
                      Json* unreadTexts = nullptr);

// The project's name without bidirectional controls (or the locale's untitled name when that
// leaves nothing) + ".quorvel.json".
std::string defaultProjectFileName(const Json& project, std::string_view locale);

// {title, filters: [{name, extensions}]} for the mode "open", "save" or "save-as" (any other
// mode is taken as "save").
Json projectFileDialogOptions(std::string_view locale, std::string_view mode);

}  // namespace quorvel
