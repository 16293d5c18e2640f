/*
 * Keeps JSON from outside within kMaxJsonDepth levels of nesting. parseBoundedJson first runs a
 * SAX pass whose handler builds nothing, only counts open lists and objects and stops once the
 * count passes the limit; only then is the same text parsed a second time into a value.
 * withinJsonDepth checks a value that is already built, using an explicit stack instead of
 * recursion.
 */
#include "json/bounded_json.hpp"

#include <utility>
#include <vector>

namespace quorvel::host {
namespace {

using Json = nlohmann::json;

// Reads a text without building anything, counting the open lists and objects.
class DepthCheck final : public nlohmann::json_sax<Json> {
 public:
  bool tooDeep = false;
  std::string syntaxError;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return open(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    syntaxError = error.what();
    return false;
  }

 private:
  bool open() {
    // With the limit of 256, the 256th nested opening leaves tooDeep false; the 257th sets it, and
    // returning false stops the SAX parse at once.
    tooDeep = ++depth_ > kMaxJsonDepth;
    return !tooDeep;
  }
  bool close() {
    --depth_;
    return true;
  }
  std::size_t depth_ = 0;
};

}  // namespace

std::string tooDeepText() {
  return "JSON nested more than " + std::to_string(kMaxJsonDepth) + " levels deep";
}

bool withinJsonDepth(const Json& value, std::size_t limit) {
  std::vector<std::pair<const Json*, std::size_t>> pending{{&value, 0}};
  while (!pending.empty()) {
    const auto [current, depth] = pending.back();
    pending.pop_back();
    if (!current->is_structured()) continue;
    // A list or object at depth d opens level d + 1: with a limit of 1, [] passes, while [[]]
    // fails once the inner list is popped at depth 1.
    if (depth + 1 > limit) return false;
    for (const Json& child : *current) pending.emplace_back(&child, depth + 1);
  }
  return true;
}

std::variant<Json, JsonError> parseBoundedJson(std::string_view text) {
  DepthCheck check;
  if (!Json::sax_parse(text, &check)) {
    // A stop caused by depth is reported as such; any other stop came from parse_error, which
    // recorded the reader's text.
    if (check.tooDeep) return JsonError{true, tooDeepText()};
    return JsonError{false, check.syntaxError};
  }
  // The text is well-formed and shallow enough: building it cannot fail.
  return Json::parse(text);
}

}  // namespace quorvel::host
