#include "model/project_file.hpp"

#include <optional>

#include "i18n/bidi_controls.hpp"
#include "i18n/translate.hpp"
#include "model/defaults.hpp"
#include "model/document.hpp"
#include "model/engine_records.hpp"
#include "model/json_reader.hpp"
#include "model/json_text.hpp"
#include "model/normalize.hpp"
#include "model/project_file_watch.hpp"

namespace quorvel {
namespace {

// A file's text as JSON; its faults are told as the project file's. A first pass that builds
// nothing refuses a text that is no JSON or holds too much, so that no refused text costs the
// memory and time of reading it whole.
Json readFileJson(std::string_view text) {
  checkProjectFileSize(text.size());
  try {
    ProjectFileWatch counting;
    scanJson(text, kMaxProjectFileValues, &counting);
    ProjectFileWatch reading;
    return readJson(text, kMaxProjectFileValues, &reading);
  } catch (const JsonSizeError&) {
    throw ProjectLimitError(
        ProjectLimit::kValues, std::nullopt, kMaxProjectFileValues,
        "the project file holds more than " + std::to_string(kMaxProjectFileValues) + " values");
  } catch (const JsonDepthError& error) {
    throw ProjectFileError(ProjectFileFault::kTooDeep,
                           std::string("the project file is ") + error.what());
  } catch (const JsonSyntaxError& error) {
    ProjectFileError fault(ProjectFileFault::kNotJson,
                           std::string("the project file is not JSON: ") + error.what());
    fault.line = error.line;
    fault.column = error.column;
    throw fault;
  }
}

// The reader's fault for a chain or row that the normaliser found to be no object.
ProjectFileError notAnObject(const NormalizeError& error) {
  const std::size_t chain = error.chain.value_or(0) + 1;
  const std::string inChain = "chain " + std::to_string(chain) + " of the project file";
  if (!error.row) {
    ProjectFileError fault(ProjectFileFault::kChainNotObject, inChain + " is not an object");
    fault.chain = chain;
    return fault;
  }
  ProjectFileError fault(
      ProjectFileFault::kRowNotObject,
      "row " + std::to_string(*error.row + 1) + " of " + inChain + " is not an object");
  fault.chain = chain;
  fault.row = *error.row + 1;
  return fault;
}

}  // namespace

const char* projectFileFaultName(ProjectFileFault fault) {
  switch (fault) {
    case ProjectFileFault::kNotJson:
      return "notJson";
    case ProjectFileFault::kTooDeep:
      return "tooDeep";
    case ProjectFileFault::kNotProject:
      return "notProject";
    case ProjectFileFault::kChainNotObject:
      return "chainNotObject";
    case ProjectFileFault::kRowNotObject:
      return "rowNotObject";
  }
  return "notProject";
}

std::string serializeProject(const Json& project, std::string_view now, RandomSource& random) {
  if (!project.is_object()) {
    throw ProjectFileError(ProjectFileFault::kNotProject,
                           "serializeProject: a project must be an object");
  }
  Json written = normalizeProject(project, now, random);  // refuses too many chains or rows first
  written["version"] = kProjectVersion;
  written["updatedAt"] = std::string(now);
  std::string text = jsonText(written);
  if (text.size() > kMaxProjectFileBytes) {
    throw ProjectLimitError(ProjectLimit::kBytes, text.size(), kMaxProjectFileBytes,
                            "the project file would be larger than " +
                                std::to_string(kMaxProjectFileBytes >> 20) + " MiB");
  }
  return text;
}

Json parseProjectFile(std::string_view text, std::string_view now, RandomSource& random) {
  const Json file = readFileJson(text);
  if (!file.is_object() || !memberOf(file, "chains").is_array()) {
    throw ProjectFileError(ProjectFileFault::kNotProject, std::string(kInvalidProjectFileMessage));
  }
  try {
    return normalizeProject(file, now, random);
  } catch (const NormalizeError& error) {
    throw notAnObject(error);
  }
}

std::string defaultProjectFileName(const Json& project, std::string_view locale) {
  // Bidirectional controls could show the name in another order than it has.
  std::string name = withoutBidiControls(readText(memberOf(project, "projectName")));
  if (name.empty()) name = translate(locale, "common.unnamedProject");
  return name + std::string(projectFileExtension);
}

Json projectFileDialogOptions(std::string_view locale, std::string_view mode) {
  const char* titleKey = mode == "open"      ? "dialog.openProject"
                         : mode == "save-as" ? "dialog.saveProjectAs"
                                             : "dialog.saveProject";
  Json filter = Json::object();
  filter["name"] = translate(locale, "dialog.projectFileFilter");
  filter["extensions"] = Json::array({"quorvel.json", "json"});
  Json options = Json::object();
  options["title"] = translate(locale, titleKey);
  options["filters"] = Json::array({std::move(filter)});
  return options;
}

}  // namespace quorvel
