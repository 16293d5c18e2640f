// The data model and the project file text as the page sees them: plain objects in, plain
// objects out. Functions that need the current time take it as an optional last argument (an
// ISO 8601 time stamp) and otherwise read the page's clock here, the only place that does.

#include <emscripten/bind.h>
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "i18n/translate.hpp"
#include "model/chain_label.hpp"
#include "model/defaults.hpp"
#include "model/engine_records.hpp"
#include "model/limit_value.hpp"
#include "model/normalize.hpp"
#include "model/project_file.hpp"
#include "model/random_source.hpp"
#include "model/working_copy.hpp"
#include "wasm/js_value.hpp"

// The default specification as a frozen object on the module. It is set while the module
// starts, before embind has registered the value types that a val needs, so it crosses as text.
EM_JS(void, setDefaultSpecification, (const char* text),
      { Module["defaultSpecification"] = Object.freeze(JSON.parse(UTF8ToString(text))); });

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

bool isText(const val& value) {
  return value.typeOf().as<std::string>() == "string";
}

bool isUndefined(const val& value) {
  return value.typeOf().as<std::string>() == "undefined";
}

std::string nowArgument(const val& now) {
  if (isText(now)) return now.as<std::string>();
  return val::global("Date").new_().call<std::string>("toISOString");
}

std::string localeArgument(const val& locale) {
  return isText(locale) ? locale.as<std::string>() : std::string(defaultLocale);
}

// Missing means the default; anything else counts as JavaScript truthiness does.
bool flagArgument(const val& flag, bool fallback) {
  if (isUndefined(flag)) return fallback;
  return val::global("Boolean")(flag).as<bool>();
}

std::string textArgument(const val& value, std::string fallback) {
  if (isUndefined(value)) return fallback;
  return readText(fromJs(value));
}

val newIdJs() {
  return guarded([&] { return val(newId(random())); });
}

val defaultChainHeaderJs(val interfaceId, val now) {
  return guarded(
      [&] { return toJs(defaultChainHeader(textArgument(interfaceId, "1"), nowArgument(now))); });
}

val seedChainRowsJs(val locale) {
  return guarded([&] { return toJs(seedChainRows(localeArgument(locale), random())); });
}

val createChainJs(val interfaceId, val seed, val locale, val now) {
  return guarded([&] {
    return toJs(createChain(textArgument(interfaceId, "1"), flagArgument(seed, false),
                            localeArgument(locale), nowArgument(now), random()));
  });
}

val createProjectJs(val name, val seed, val locale, val now) {
  return guarded([&] {
    return toJs(createProject(textArgument(name, ""), flagArgument(seed, true),
                              localeArgument(locale), nowArgument(now), random()));
  });
}

val createUntitledProjectJs(val seed, val locale, val now) {
  return guarded([&] {
    return toJs(createUntitledProject(flagArgument(seed, true), localeArgument(locale),
                                      nowArgument(now), random()));
  });
}

val formatChainLabelJs(val chain, val locale) {
  return guarded([&] {
    return val(formatChainLabel(objectArgument(chain, "formatChainLabel", "chain"),
                                localeArgument(locale)));
  });
}

val chainWorkingCopyJs(val chain) {
  return guarded([&] {
    return toJs(chainWorkingCopy(objectArgument(chain, "chainWorkingCopy", "chain"), random()));
  });
}

val applyWorkingCopyJs(val chain, val copy) {
  return guarded([&] {
    return toJs(applyWorkingCopy(objectArgument(chain, "applyWorkingCopy", "chain"),
                                 objectArgument(copy, "applyWorkingCopy", "working copy")));
  });
}

val commitWorkingCopyJs(val project, val chainId, val copy, val now) {
  return guarded([&] {
    return toJs(commitWorkingCopy(
        objectArgument(project, "commitWorkingCopy", "project"), fromJs(chainId),
        objectArgument(copy, "commitWorkingCopy", "working copy"), nowArgument(now)));
  });
}

val toLimitValueJs(val value) {
  return guarded([&] { return toJs(toJson(toLimitValue(fromJs(value)))); });
}

val normalizeChainHeaderJs(val header, val now) {
  return guarded([&] { return toJs(normalizeChainHeader(fromJs(header), nowArgument(now))); });
}

val normalizeChainRowJs(val row) {
  return guarded([&] { return toJs(normalizeChainRow(fromJs(row), random())); });
}

val normalizeChainJs(val chain, val now) {
  return guarded([&] { return toJs(normalizeChain(fromJs(chain), nowArgument(now), random())); });
}

val parseProjectFileJs(val text, val now) {
  return guarded([&] {
    if (!isText(text)) throw ArgumentError("parseProjectFile: text must be a string");
    return toJs(parseProjectFile(text.as<std::string>(), nowArgument(now), random()));
  });
}

val serializeProjectJs(val project, val now) {
  return guarded([&] {
    return val(
        serializeProject(objectArgument(project, "serializeProject", "project"), nowArgument(now)));
  });
}

val defaultProjectFileNameJs(val project, val locale) {
  return guarded([&] {
    return val(defaultProjectFileName(objectArgument(project, "defaultProjectFileName", "project"),
                                      localeArgument(locale)));
  });
}

val projectFileDialogOptionsJs(val locale, val mode) {
  return guarded([&] {
    return toJs(projectFileDialogOptions(localeArgument(locale), textArgument(mode, "save")));
  });
}

// Optional trailing arguments: embind checks the argument count, so a function is registered
// once for every count from `Required` to all of its parameters, the missing ones undefined.
template <std::size_t>
using Val = val;

template <typename... Parameters>
constexpr std::size_t arityOf(val (*)(Parameters...)) {
  return sizeof...(Parameters);
}

template <auto Fn>
struct Padded {
  static constexpr std::size_t kTotal = arityOf(Fn);

  template <std::size_t... All>
  static val apply(const std::vector<val>& args, std::index_sequence<All...>) {
    return Fn(args[All]...);
  }

  template <typename... Given>
  static val call(Given... given) {
    std::vector<val> args{given...};
    while (args.size() < kTotal) args.push_back(val::undefined());
    return apply(args, std::make_index_sequence<kTotal>{});
  }
};

template <auto Fn, std::size_t... Given>
void exportArity(const char* name, std::index_sequence<Given...>) {
  emscripten::function(name, &Padded<Fn>::template call<Val<Given>...>);
}

template <auto Fn, std::size_t Required, std::size_t... Extra>
void exportArities(const char* name, std::index_sequence<Extra...>) {
  (exportArity<Fn>(name, std::make_index_sequence<Required + Extra>{}), ...);
}

template <auto Fn, std::size_t Required>
void exportWithOptional(const char* name) {
  exportArities<Fn, Required>(name, std::make_index_sequence<Padded<Fn>::kTotal - Required + 1>{});
}

void exportDefaultSpecification() {
  setDefaultSpecification(defaultSpecification().dump().c_str());
}

}  // namespace

EMSCRIPTEN_BINDINGS(quorvel_model) {
  exportDefaultSpecification();
  emscripten::constant("projectFileExtension", std::string(projectFileExtension));
  exportWithOptional<&newIdJs, 0>("newId");
  exportWithOptional<&defaultChainHeaderJs, 0>("defaultChainHeader");
  exportWithOptional<&seedChainRowsJs, 0>("seedChainRows");
  exportWithOptional<&createChainJs, 0>("createChain");
  exportWithOptional<&createProjectJs, 0>("createProject");
  exportWithOptional<&createUntitledProjectJs, 0>("createUntitledProject");
  exportWithOptional<&formatChainLabelJs, 1>("formatChainLabel");
  exportWithOptional<&chainWorkingCopyJs, 1>("chainWorkingCopy");
  exportWithOptional<&applyWorkingCopyJs, 2>("applyWorkingCopy");
  exportWithOptional<&commitWorkingCopyJs, 3>("commitWorkingCopy");
  exportWithOptional<&toLimitValueJs, 0>("toLimitValue");
  exportWithOptional<&normalizeChainHeaderJs, 0>("normalizeChainHeader");
  exportWithOptional<&normalizeChainRowJs, 0>("normalizeChainRow");
  exportWithOptional<&normalizeChainJs, 0>("normalizeChain");
  exportWithOptional<&parseProjectFileJs, 0>("parseProjectFile");
  exportWithOptional<&serializeProjectJs, 0>("serializeProject");
  exportWithOptional<&defaultProjectFileNameJs, 1>("defaultProjectFileName");
  exportWithOptional<&projectFileDialogOptionsJs, 0>("projectFileDialogOptions");
}

}  // namespace quorvel::wasm
