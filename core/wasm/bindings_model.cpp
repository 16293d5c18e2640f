// The data model and the project file text as the page sees them: plain objects in, plain
// objects out. Functions that need the current time take it as an optional last argument (an
// ISO 8601 time stamp) and otherwise read the page's clock here, the only place that does.

#include <emscripten/bind.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "i18n/translate.hpp"
#include "model/chain_label.hpp"
#include "model/defaults.hpp"
#include "model/document.hpp"
#include "model/engine_records.hpp"
#include "model/limit_value.hpp"
#include "model/normalize.hpp"
#include "model/project_file.hpp"
#include "model/project_limits.hpp"
#include "model/random_source.hpp"
#include "model/working_copy.hpp"
#include "wasm/arguments.hpp"
#include "wasm/js_glue.hpp"
#include "wasm/js_value.hpp"

namespace quorvel::wasm {
namespace {

using emscripten::val;

// Identifiers from the browser's cryptographic generator.
class CryptoRandomSource final : public RandomSource {
 public:
  void fill(std::span<std::uint8_t> bytes) override {
    const val buffer = val::global("Uint8Array").new_(bytes.size());
    val::global("crypto").call<void>("getRandomValues", buffer);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = buffer[i].as<std::uint8_t>();
  }
};

RandomSource& random() {
  static CryptoRandomSource source;
  return source;
}

std::string nowArgument(const val& now) {
  if (isText(now)) return now.as<std::string>();
  return val::global("Date").new_().call<std::string>("toISOString");
}

std::string localeOrDefault(const val& locale) {
  return localeArgument(locale, defaultLocale);
}

val newIdJs() {
  return val(newId(random()));
}

val defaultChainHeaderJs(val interfaceId, val now) {
  return toJs(defaultChainHeader(textArgument(interfaceId, "1"), nowArgument(now)));
}

val seedChainRowsJs(val locale) {
  return toJs(seedChainRows(localeOrDefault(locale), random()));
}

val createChainJs(val interfaceId, val seed, val locale, val now) {
  return toJs(createChain(textArgument(interfaceId, "1"), flagArgument(seed, false),
                          localeOrDefault(locale), nowArgument(now), random()));
}

val createProjectJs(val name, val seed, val locale, val now) {
  return toJs(createProject(textArgument(name, ""), flagArgument(seed, true),
                            localeOrDefault(locale), nowArgument(now), random()));
}

val createUntitledProjectJs(val seed, val locale, val now) {
  return toJs(createUntitledProject(flagArgument(seed, true), localeOrDefault(locale),
                                    nowArgument(now), random()));
}

val formatChainLabelJs(val chain, val locale) {
  return val(formatChainLabel(objectArgument(chain, "formatChainLabel", "chain"),
                              localeOrDefault(locale)));
}

val chainWorkingCopyJs(val chain) {
  return toJs(chainWorkingCopy(objectArgument(chain, "chainWorkingCopy", "chain"), random()));
}

val commitWorkingCopyJs(val project, val chainId, val copy, val now) {
  return toJs(commitWorkingCopy(
      objectArgument(project, "commitWorkingCopy", "project"), fromJs(chainId),
      objectArgument(copy, "commitWorkingCopy", "working copy"), nowArgument(now)));
}

val toLimitValueJs(val value) {
  return toJs(toJson(toLimitValue(fromJs(value))));
}

val normalizeChainHeaderJs(val header, val now) {
  return toJs(normalizeChainHeader(fromJs(header), nowArgument(now)));
}

val normalizeChainRowJs(val row) {
  return toJs(normalizeChainRow(fromJs(row), random()));
}

val normalizeChainJs(val chain, val now) {
  return toJs(normalizeChain(fromJs(chain), nowArgument(now), random()));
}

val normalizeChainsJs(val chains, val now) {
  if (!chains.isArray()) throw ArgumentError("normalizeChains: chains must be a list");
  return toJs(normalizeChains(fromJs(chains), nowArgument(now), random()));
}

val normalizeProjectJs(val project, val now) {
  return toJs(normalizeProject(fromJs(project), nowArgument(now), random()));
}

// The project of a file's text or bytes, and the texts of its number fields that read as no
// number when `unreadTexts` is given.
Json projectOfFile(const val& text, const val& now, const char* function, Json* unreadTexts) {
  // A file's bytes cross as they are; a text crosses as UTF-8, its lone surrogates made U+FFFD
  // on the way. Each UTF-16 unit is at least one byte of UTF-8, so a text this long is refused
  // before it crosses.
  // Told by shape rather than by class, which differs from one realm (page, test) to another.
  const bool isBytes = val::global("ArrayBuffer").call<bool>("isView", text) &&
                       text["BYTES_PER_ELEMENT"].strictlyEquals(val(1));
  if (!isBytes && !isText(text)) {
    throw ArgumentError(std::string(function) + ": text must be a string or the bytes of one");
  }
  checkProjectFileSize(static_cast<std::size_t>(text["length"].as<double>()));
  return parseProjectFile(isBytes ? utf8Bytes(text) : utf8Text(text), nowArgument(now), random(),
                          unreadTexts);
}

val parseProjectFileJs(val text, val now) {
  return toJs(projectOfFile(text, now, "parseProjectFile", nullptr));
}

val readProjectFileJs(val text, val now) {
  Json content = Json::object();
  Json unreadTexts;
  content["project"] = projectOfFile(text, now, "readProjectFile", &unreadTexts);
  content["unreadableTexts"] = std::move(unreadTexts);
  return toJs(content);
}

val serializeProjectJs(val project, val now) {
  return val(serializeProject(objectArgument(project, "serializeProject", "project"),
                              nowArgument(now), random()));
}

val writeProjectFileJs(val content, val now) {
  const Json file = objectArgument(content, "writeProjectFile", "content");
  return val(serializeProject(memberOf(file, "project"), nowArgument(now), random(),
                              memberOf(file, "unreadableTexts")));
}

val defaultProjectFileNameJs(val project, val locale) {
  return val(defaultProjectFileName(objectArgument(project, "defaultProjectFileName", "project"),
                                    localeOrDefault(locale)));
}

val projectFileDialogOptionsJs(val locale, val mode) {
  return toJs(projectFileDialogOptions(localeOrDefault(locale), textArgument(mode, "save")));
}

// The default specification as a frozen object on the module (see js_glue.hpp).
void exportDefaultSpecification() {
  defineFrozenConstant("defaultSpecification", defaultSpecification());
}

void exportProjectFileLimits() {
  Json limits = Json::object();
  limits["maxBytes"] = kMaxProjectFileBytes;
  limits["maxValues"] = kMaxProjectFileValues;
  limits["maxChains"] = kMaxProjectChains;
  limits["maxRows"] = kMaxProjectRows;
  defineFrozenConstant("projectFileLimits", limits);
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorvel_model) {
  exportDefaultSpecification();
  exportProjectFileLimits();
  emscripten::constant("projectFileExtension", std::string(projectFileExtension));
  exportFunction<&newIdJs, 0>("newId");
  exportFunction<&defaultChainHeaderJs, 0>("defaultChainHeader");
  exportFunction<&seedChainRowsJs, 0>("seedChainRows");
  exportFunction<&createChainJs, 0>("createChain");
  exportFunction<&createProjectJs, 0>("createProject");
  exportFunction<&createUntitledProjectJs, 0>("createUntitledProject");
  exportFunction<&formatChainLabelJs, 1>("formatChainLabel");
  exportFunction<&chainWorkingCopyJs, 1>("chainWorkingCopy");
  exportFunction<&commitWorkingCopyJs, 3>("commitWorkingCopy");
  exportFunction<&toLimitValueJs, 0>("toLimitValue");
  exportFunction<&normalizeChainHeaderJs, 0>("normalizeChainHeader");
  exportFunction<&normalizeChainRowJs, 0>("normalizeChainRow");
  exportFunction<&normalizeChainJs, 0>("normalizeChain");
  exportFunction<&normalizeChainsJs, 1>("normalizeChains");
  exportFunction<&normalizeProjectJs, 1>("normalizeProject");
  exportFunction<&parseProjectFileJs, 0>("parseProjectFile");
  exportFunction<&serializeProjectJs, 0>("serializeProject");
  exportFunction<&readProjectFileJs, 0>("readProjectFile");
  exportFunction<&writeProjectFileJs, 0>("writeProjectFile");
  exportFunction<&defaultProjectFileNameJs, 1>("defaultProjectFileName");
  exportFunction<&projectFileDialogOptionsJs, 0>("projectFileDialogOptions");
}

}  // namespace quorvel::wasm
