#include "model/project_file.hpp"

#include <optional>
#include <string>
#include <unordered_map>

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
    // A number beyond the doubles is kept as it was written: a number field that holds one shows
    // that text, as a field shows what was typed into it.
    return readJson(text, kMaxProjectFileValues, &reading, JsonOverflow::kText);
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

// The record of `chain` that holds a field of the list: its specification, or the row `row`.
Json& recordAt(Json& chain, const std::optional<std::size_t>& row) {
  return row ? chain["chainRows"][*row] : chain["specification"];
}

// The first index of each id in a list of records; records without a text id are left out.
std::unordered_map<std::string, std::size_t> firstIndexes(const Json& records) {
  std::unordered_map<std::string, std::size_t> indexes;
  if (!records.is_array()) return indexes;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const Json& id = memberOf(records[i], "id");
    if (id.is_string()) indexes.emplace(id.get<std::string>(), i);
  }
  return indexes;
}

// The project with each of `texts` in its field, where that field holds no value (null, "NA" or
// nothing); texts whose chain, row or field is not there are left out.
Json withTextsInFields(const Json& project, const Json& texts) {
  Json placed = project;
  Json& chains = placed["chains"];
  const auto chainIndexes = firstIndexes(chains);
  std::unordered_map<std::size_t, std::unordered_map<std::string, std::size_t>> rowIndexes;
  for (const Json& entry : texts) {
    const Json& chainId = memberOf(entry, "chainId");
    const Json& rowId = memberOf(entry, "rowId");
    const Json& field = memberOf(entry, "field");
    const Json& text = memberOf(entry, "text");
    if (!chainId.is_string() || !field.is_string() || !text.is_string()) continue;
    if (!rowId.is_null() && !rowId.is_string()) continue;
    const auto chain = chainIndexes.find(chainId.get<std::string>());
    if (chain == chainIndexes.end()) continue;
    std::optional<std::size_t> row;
    if (rowId.is_string()) {
      auto [rows, isNew] = rowIndexes.try_emplace(chain->second);
      if (isNew) rows->second = firstIndexes(memberOf(chains[chain->second], "chainRows"));
      const auto found = rows->second.find(rowId.get<std::string>());
      if (found == rows->second.end()) continue;
      row = found->second;
    }
    Json& record = recordAt(chains[chain->second], row);
    if (!record.is_object()) continue;
    const Json& value = memberOf(record, field.get<std::string>());
    if (value.is_null() || value == "NA") record[field.get<std::string>()] = text;
  }
  return placed;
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

std::string serializeProject(const Json& project, std::string_view now, RandomSource& random,
                             const Json& unreadTexts) {
  if (!project.is_object()) {
    throw ProjectFileError(ProjectFileFault::kNotProject,
                           "serializeProject: a project must be an object");
  }
  // What the reader would take from the texts in their fields is what is written of them.
  UnreadNumbers unread;
  const bool hasTexts = unreadTexts.is_array() && !unreadTexts.empty();
  // Refuses too many chains or rows first.
  Json written = normalizeProject(hasTexts ? withTextsInFields(project, unreadTexts) : project, now,
                                  random, &unread);
  for (UnreadNumber& number : unread)
    recordAt(written["chains"][number.chain], number.row)[number.field] = std::move(number.text);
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

Json parseProjectFile(std::string_view text, std::string_view now, RandomSource& random,
                      Json* unreadTexts) {
  const Json file = readFileJson(text);
  if (!file.is_object() || !memberOf(file, "chains").is_array()) {
    throw ProjectFileError(ProjectFileFault::kNotProject, std::string(kInvalidProjectFileMessage));
  }
  UnreadNumbers unread;
  Json project;
  try {
    project = normalizeProject(file, now, random, &unread);
  } catch (const NormalizeError& error) {
    throw notAnObject(error);
  }
  if (unreadTexts) {
    *unreadTexts = Json::array();
    for (UnreadNumber& number : unread) {
      const Json& chain = project["chains"][number.chain];
      Json entry = Json::object();
      entry["chainId"] = chain["id"];
      if (number.row) entry["rowId"] = chain["chainRows"][*number.row]["id"];
      entry["field"] = std::move(number.field);
      entry["text"] = std::move(number.text);
      unreadTexts->push_back(std::move(entry));
    }
  }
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
