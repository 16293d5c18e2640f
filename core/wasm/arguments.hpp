#pragma once

// How every bindings file exports a function and reads its arguments.
//
//   exportFunction<&fooJs, 1>("foo");
//
// registers foo for one to all of fooJs's parameters (the ones left out arrive as undefined, so
// each may have its default) and runs every call guarded: a C++ exception becomes a JavaScript
// TypeError carrying its message (a project beyond its limits also carries `projectLimit`:
// {limit, count, maximum}, and a text that is no project file `projectFileFault`: {fault, line,
// column, chain, row, maximum}). Optional parameters must be emscripten::val.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/records.hpp"
#include "model/json.hpp"
#include "model/json_reader.hpp"
#include "model/project_file.hpp"
#include "model/project_limits.hpp"

namespace quorvel::wasm {

// A bad argument from the page; guarded() turns it into a JavaScript TypeError.
struct ArgumentError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// Runs an exported function's body. A C++ exception becomes a JavaScript TypeError, thrown only
// after every C++ object of the body is destroyed, so the module stays usable.
template <typename Body>
emscripten::val guarded(Body&& body) {
  // Outlive the body's objects; calls never overlap.
  static std::string message;
  static std::optional<ProjectLimitError> limit;
  static std::optional<ProjectFileError> fault;
  limit.reset();
  fault.reset();
  try {
    return body();
  } catch (const ProjectLimitError& error) {
    message = error.what();
    limit = error;
  } catch (const ProjectFileError& error) {
    message = error.what();
    fault = error;
  } catch (const std::exception& error) {
    message = error.what();
  }
  emscripten::val failure = emscripten::val::global("TypeError").new_(emscripten::val(message));
  if (limit) {
    emscripten::val details = emscripten::val::object();
    details.set("limit", std::string(projectLimitName(limit->limit)));
    if (limit->count) details.set("count", static_cast<double>(*limit->count));
    details.set("maximum", static_cast<double>(limit->maximum));
    failure.set("projectLimit", details);
  }
  if (fault) {
    emscripten::val details = emscripten::val::object();
    details.set("fault", std::string(projectFileFaultName(fault->fault)));
    details.set("line", static_cast<double>(fault->line));
    details.set("column", static_cast<double>(fault->column));
    details.set("chain", static_cast<double>(fault->chain));
    details.set("row", static_cast<double>(fault->row));
    details.set("maximum", static_cast<double>(kMaxJsonDepth));
    failure.set("projectFileFault", details);
  }
  failure.throw_();
}

namespace detail {

template <typename>
struct Signature;
template <typename... Parameters>
struct Signature<emscripten::val (*)(Parameters...)> {
  using Arguments = std::tuple<Parameters...>;
  static constexpr std::size_t kArity = sizeof...(Parameters);
};

template <std::size_t>
emscripten::val undefinedArgument() {
  return emscripten::val::undefined();
}

// The entry point for a call with the first `Given` arguments.
template <auto Fn, typename Given, typename Missing>
struct Entry;
template <auto Fn, std::size_t... Given, std::size_t... Missing>
struct Entry<Fn, std::index_sequence<Given...>, std::index_sequence<Missing...>> {
  using Arguments = typename Signature<decltype(Fn)>::Arguments;
  static emscripten::val call(std::tuple_element_t<Given, Arguments>... given) {
    return guarded([&] { return Fn(given..., undefinedArgument<Missing>()...); });
  }
};

template <auto Fn, std::size_t Required, std::size_t... Extra>
void exportArities(const char* name, std::index_sequence<Extra...>) {
  constexpr std::size_t kArity = Signature<decltype(Fn)>::kArity;
  (emscripten::function(name, &Entry<Fn, std::make_index_sequence<Required + Extra>,
                                     std::make_index_sequence<kArity - Required - Extra>>::call),
   ...);
}

template <typename Arguments, std::size_t... Optional>
constexpr bool allValues(std::index_sequence<Optional...>) {
  return (std::is_same_v<std::tuple_element_t<Optional, Arguments>, emscripten::val> && ...);
}

}  // namespace detail

template <auto Fn, std::size_t Required = detail::Signature<decltype(Fn)>::kArity>
void exportFunction(const char* name) {
  using Signature = detail::Signature<decltype(Fn)>;
  static_assert(Required <= Signature::kArity);
  static_assert(detail::allValues<typename Signature::Arguments>(
                    []<std::size_t... I>(std::index_sequence<I...>) {
                      return std::index_sequence<Required + I...>{};
                    }(std::make_index_sequence<Signature::kArity - Required>{})),
                "optional parameters must be emscripten::val");
  detail::exportArities<Fn, Required>(name,
                                      std::make_index_sequence<Signature::kArity - Required + 1>{});
}

// --- argument readers ---

bool isText(const emscripten::val& value);
bool isPlainObject(const emscripten::val& value);

// The argument must be a plain object (not null, not a list); else ArgumentError naming the
// function and the parameter.
Json objectArgument(const emscripten::val& value, const char* function, const char* parameter);
// The same check without reading the members (a whole object crossing costs milliseconds).
void requireObject(const emscripten::val& value, const char* function, const char* parameter);

// A number, or missing for undefined, null or anything that is not a number.
std::optional<double> numberArgument(const emscripten::val& value);

// Any value as text: texts unchanged, numbers as String() writes them, null and undefined
// empty, anything else as String() gives it. With a fallback, undefined gives the fallback.
std::string textArgument(const emscripten::val& value);
std::string textArgument(const emscripten::val& value, std::string_view fallback);

// A locale is a text; anything else reads as absent, or as the fallback.
std::optional<std::string> localeArgument(const emscripten::val& value);
std::string localeArgument(const emscripten::val& value, std::string_view fallback);

// Undefined gives the fallback; anything else counts as JavaScript truthiness does.
bool flagArgument(const emscripten::val& value, bool fallback);

// A row object; else ArgumentError naming the function.
ChainRow rowArgument(const emscripten::val& row, const char* function);
// A list of row objects; else ArgumentError naming the function.
std::vector<ChainRow> rowsArgument(const emscripten::val& rows, const char* function);
Specification specArgument(const emscripten::val& spec, const char* function);
// A specification limit as toLimitValue reads it.
NumberOrNA limitArgument(const emscripten::val& value);

}  // namespace quorvel::wasm
