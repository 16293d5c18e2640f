#include "model/project_file.hpp"

#include "i18n/bidi_controls.hpp"
#include "i18n/translate.hpp"
#include "model/defaults.hpp"
#include "model/document.hpp"
#include "model/engine_records.hpp"
#include "model/json_reader.hpp"
#include "model/json_text.hpp"
#include "model/normalize.hpp"

namespace quorvel {
namespace {

// A file's text as JSON; its faults are told as the project file's.
Json readFileJson(std::string_view text) {
  checkProjectFileSize(text.size());
  try {
    return readJson(text, kMaxProjectFileValues);
  } catch (const JsonSizeError&) {
    throw ProjectLimitError(
        ProjectLimit::kValues, kMaxProjectFileValues + 1, kMaxProjectFileValues,
        "the project file holds more than " + std::to_string(kMaxProjectFileValues) + " values");
  } catch (const JsonDepthError& error) {
    throw ProjectFileError(std::string("the project file is ") + error.what());
  } catch (const JsonSyntaxError& error) {
    throw JsonSyntaxError(std::string("the project file is not JSON: ") + error.what());
  }
}

}  // namespace

std::string serializeProject(const Json& project, std::string_view now) {
  if (!project.is_object()) throw ProjectFileError("serializeProject: a project must be an object");
  checkProjectCounts(memberOf(project, "chains"));
  Json written = project;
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
    throw ProjectFileError(std::string(kInvalidProjectFileMessage));
  }
  Json project = Json::object();
  project["version"] = memberOr(file, "version", kProjectVersion);
  // An unnamed file gets the fixed Chinese untitled name, whatever the page's language.
  project["projectName"] = memberOr(file, "projectName", "未命名项目");
  project["createdAt"] = memberOr(file, "createdAt", std::string(now));
  project["updatedAt"] = memberOr(file, "updatedAt", std::string(now));
  project["chains"] = normalizeChains(file["chains"], now, random);
  return project;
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
