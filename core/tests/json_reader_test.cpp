#include "model/json_reader.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>

namespace quorvel {
namespace {

using namespace std::string_literals;

std::string failureOfCall(auto&& read) {
  try {
    read();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "no failure";
}

// What reading the text fails with; a scan of it must fail, or not, the same way.
std::string failureOf(const std::string& text) {
  const std::string failure = failureOfCall([&] { readJson(text); });
  EXPECT_EQ(
      failureOfCall([&] { scanJson(text, std::numeric_limits<std::size_t>::max(), nullptr); }),
      failure)
      << text.substr(0, 40);
  return failure;
}

// Each text with what JSON.parse does with it: the value it reads (as JSON text of the same
// value), or the fault this reader reports.
TEST(ReadJson, AcceptsWhatJsonParseAcceptsAndNothingElse) {
  struct Case {
    std::string text;
    std::string value;  // empty: refused
  };
  const Case cases[] = {
      {" \t\r\n{\"a\" : [1, -2.5e-3, true, false, null, \"x\"]} \n",
       R"({"a":[1,-0.0025,true,false,null,"x"]})"},
      {"\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\"", R"("\"\\/\b\f\n\r\té")"},
      {"\"\\ud83d\\ude00\"", "\"😀\""},
      {"12345678901234567890", "12345678901234567890"},
      {"-9223372036854775808", "-9223372036854775808"},
      {"1E2", "100.0"},
      {"{\"k\":1,\"k\":2}", R"({"k":2})"},
      {"\xEF\xBB\xBF{}", "{}"},  // the byte-order mark stays accepted
      {"", ""},
      {" ", ""},
      {"{\"chains\":[]}\0garbage"s, ""},
      {"{\"chains\":[]}\0"s, ""},
      {"[1,]", ""},
      {"{\"a\":1,}", ""},
      {"[01]", ""},
      {"[1.]", ""},
      {"[.5]", ""},
      {"[+1]", ""},
      {"[1e]", ""},
      {"[NaN]", ""},
      {"[Infinity]", ""},
      {"['x']", ""},
      {"{a:1}", ""},
      {"\"tab\there\"", ""},
      {"\"\\x41\"", ""},
      {"\"\\u12\"", ""},
      {"\xC2\xA0[]", ""},  // a no-break space is no JSON blank
      {"\f[]", ""},
      {"[] []", ""},
      {"// note\n[]", ""},
      {"tru", ""},
      {"nul", ""},
  };
  for (const Case& c : cases) {
    if (c.value.empty()) {
      EXPECT_THROW(readJson(c.text), JsonSyntaxError) << c.text;
    } else {
      EXPECT_EQ(readJson(c.text), Json::parse(c.value)) << c.text;
    }
    EXPECT_EQ(failureOf(c.text) == "no failure", !c.value.empty()) << c.text;  // a scan too
  }
}

TEST(ReadJson, ReadsNumbersAsJsonParseDoes) {
  EXPECT_EQ(readJson("1e309").get<double>(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(readJson("-1e309").get<double>(), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::signbit(readJson("-0").get<double>()));
  EXPECT_EQ(readJson("1e-400").get<double>(), 0.0);
  EXPECT_EQ(readJson("0.1").get<double>(), 0.1);
  EXPECT_EQ(readJson("4.9406564584124654e-324").get<double>(),
            std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(readJson("18446744073709551616").get<double>(), 18446744073709551616.0);
  // Asked to, it keeps the literals beyond the doubles as they were written, and only those.
  const Json kept = readJson("[1e309, -1E+400, 1e308, 1e-400, " + std::string(400, '9') + "]", 1000,
                             nullptr, JsonOverflow::kText);
  EXPECT_EQ(kept, Json::array({"1e309", "-1E+400", 1e308, 0.0, std::string(400, '9')}));
}

TEST(ReadJson, MakesTextsWellFormed) {
  const std::string replacement = "\xEF\xBF\xBD";
  struct Case {
    std::string text;
    std::string read;
  };
  const Case cases[] = {
      {R"("a\ud800b")", "a" + replacement + "b"},
      {R"("\udc00")", replacement},
      {R"("\ud800\ud800\udc00")", replacement + "𐀀"},
      {R"("\ud800\u0041")", replacement + "A"},
      {"\"\xED\xA0\x80\"", replacement + replacement + replacement},  // a surrogate as UTF-8
      {"\"\xFF\"", replacement},
      {"\"\\u0000\"", "\0"s},
  };
  for (const Case& c : cases) EXPECT_EQ(readJson(c.text), Json(c.read)) << c.text;
}

TEST(ReadJson, SaysWhatIsWrongAndWhere) {
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"", "unexpected end of the text at line 1, column 1"},
      {"{\n  \"a\": [1,\n  }", "unexpected character '}' at line 3, column 3"},
      {"{\"é\": x}", "unexpected character 'x' at line 1, column 7"},
      {"[]\0"s, "unexpected character U+0000 at line 1, column 3"},
      {"\"a\nb\"", "control character U+000A in a text at line 1, column 3"},
      {"[\"\\q\"]", "invalid escape in a text at line 1, column 3"},
      {"\xC2\xA0[]", "unexpected character outside a text at line 1, column 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(failureOf(c.text), c.message) << c.text;
}

TEST(ReadJson, RefusesNestingDeeperThanTheLimit) {
  const auto nested = [](std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
  };
  EXPECT_NO_THROW(readJson(nested(kMaxJsonDepth)));
  EXPECT_THROW(readJson(nested(kMaxJsonDepth + 1)), JsonDepthError);
  EXPECT_THROW(readJson(std::string(100'000, '[')), JsonDepthError);  // refused before the end
  EXPECT_EQ(failureOf(nested(60'000)), "nested more than 256 levels deep");
}

TEST(ReadJson, KeepsTheFirstPlaceOfARepeatedNameInLargeObjects) {
  std::string text = "{";
  for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  text += "\"k3\":\"last\"}";
  const Json read = readJson(text);
  ASSERT_EQ(read.size(), 40u);
  EXPECT_EQ(read.begin().key(), "k0");
  EXPECT_EQ(std::next(read.begin(), 3).key(), "k3");
  EXPECT_EQ(read["k3"], "last");
}

// A watch that drops every list and object under the name "skip" and writes down what it hears:
// "<tag>:<key>" for a value placed, "+" and the key for a container opened.
class RecordingWatch final : public JsonReadWatch {
 public:
  int opened(int outer, std::string_view key, bool isList) override {
    heard += "+" + std::string(key) + (isList ? "[ " : "{ ");
    return key == "skip" || outer == kDropped ? kDropped : ++tags_;
  }
  void placed(int tag, std::string_view key) override {
    heard += std::to_string(tag) + ":" + std::string(key) + " ";
  }
  std::string heard;

 private:
  int tags_ = 0;
};

TEST(ReadJson, TellsAWatchOfEveryContainerAndValueAndLeavesDroppedOnesEmpty) {
  RecordingWatch watch;
  const Json read = readJson(R"({"a": [1, {"b": 2}], "skip": [{"c": [3]}, 4], "a": 5})",
                             std::numeric_limits<std::size_t>::max(), &watch);
  EXPECT_EQ(read, Json::parse(R"({"a": 5, "skip": []})"));
  EXPECT_EQ(watch.heard, "+{ +a[ 1:a 2: +{ 2: 3:b +skip[ 1:skip 1:a ");
  // A scan hears the same and keeps nothing.
  RecordingWatch scanning;
  scanJson(R"({"a": [1, {"b": 2}], "skip": [{"c": [3]}, 4], "a": 5})",
           std::numeric_limits<std::size_t>::max(), &scanning);
  EXPECT_EQ(scanning.heard, watch.heard);

  // What a dropped container holds still counts as values and must still be JSON.
  RecordingWatch counting;
  EXPECT_THROW(readJson(R"({"skip": [1, 2, 3]})", 4, &counting), JsonSizeError);
  EXPECT_NO_THROW(readJson(R"({"skip": [1, 2, 3]})", 5, &counting));
  RecordingWatch syntax;
  try {
    readJson(R"({"skip": [1, 2,]})", 10, &syntax);
    ADD_FAILURE() << "read";
  } catch (const JsonSyntaxError& error) {
    EXPECT_STREQ(error.what(), "unexpected character ']' at line 1, column 16");
    EXPECT_EQ(error.line, 1u);
    EXPECT_EQ(error.column, 16u);
  }
}

}  // namespace
}  // namespace quorvel
