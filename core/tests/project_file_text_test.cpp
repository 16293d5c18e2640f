/*
 * Tests the writing side of the project file. It covers jsonText's layout, and serializeProject's
 * stamping, member order and field selection. It also covers byte-identical round trips through
 * parseProjectFile, the texts of empty number fields written and read back, default file names,
 * and dialog options per locale and mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/defaults.hpp"
#include "model/json_text.hpp"
#include "model/project_file.hpp"
#include "model_fixtures.hpp"

namespace quorvel {
namespace {

using testing::CountingRandomSource;
using testing::kLater;
using testing::kNow;
using testing::parse;

TEST(JsonText, WritesWhatJsonStringifyWritesWithTwoSpaces) {
  struct Case {
    Json value;
    const char* expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (const Case& c : {
           Case{Json::object(), "{}"},
           Case{Json::array(), "[]"},
           Case{parse(R"({"a": [], "b": {}, "c": [1, [2]], "d": null, "e": true})"),
                "{\n  \"a\": [],\n  \"b\": {},\n  \"c\": [\n    1,\n    [\n      2\n    ]\n  ],\n"
                "  \"d\": null,\n  \"e\": true\n}"},
           Case{parse("[1e-7, 1e21, 123456789012345680000, 0.1, -0, 1.3299999999999998, 5e-324]"),
                "[\n  1e-7,\n  1e+21,\n  123456789012345680000,\n  0.1,\n  0,\n"
                "  1.3299999999999998,\n  5e-324\n]"},
           Case{Json::array({inf, std::nan("")}), "[\n  null,\n  null\n]"},
           Case{Json("quote \" back \\ slash / 编号 — ✓"),
                R"("quote \" back \\ slash / 编号 — ✓")"},
           Case{Json(std::string("\b\f\n\r\t\x01\x1f\x7f") + "\u2028"),
                "\"\\b\\f\\n\\r\\t\\u0001\\u001f\x7f\u2028\""},
           Case{Json{{"k\ney", 1}}, "{\n  \"k\\ney\": 1\n}"},
       }) {
    EXPECT_EQ(jsonText(c.value), c.expected) << c.value.dump();
  }
}

// The project passed in keeps version 3, while the text carries version 6 as its first member and
// the given time as updatedAt. The text has no trailing newline, and a project that is not an
// object throws.
TEST(SerializeProject, StampsVersionAndTimeOfWritingWithoutChangingTheProject) {
  CountingRandomSource random;
  Json project = createProject("Pump", false, "en-US", kNow, random);
  project["version"] = 3;
  const Json before = project;
  const std::string text = serializeProject(project, kLater, random);
  EXPECT_EQ(project, before);
  const Json written = Json::parse(text);
  EXPECT_EQ(written["version"], 6);
  EXPECT_EQ(written["updatedAt"], kLater);
  EXPECT_EQ(written["createdAt"], kNow);
  EXPECT_NE(text.back(), '\n');
  EXPECT_EQ(text.substr(0, 18), "{\n  \"version\": 6,\n");
  EXPECT_THROW(serializeProject(Json::array(), kNow, random), ProjectFileError);
}

TEST(SerializeProject, WritesNaLimitsAsTextAndPairFieldsOnlyOnPairRows) {
  CountingRandomSource random;
  Json project = createProject("Pump", true, "en-US", kNow, random);
  project["chains"][0]["specification"]["upperLimit"] = "NA";
  const std::string text = serializeProject(project, kNow, random);
  // The six-space indent places the specification inside a chain inside the chains array. A
  // numeric limit is written as a number and an "NA" limit as the text.
  EXPECT_NE(text.find("      \"specification\": {\n        \"lowerLimit\": -1,\n"
                      "        \"upperLimit\": \"NA\",\n"),
            std::string::npos);
  std::size_t count = 0;
  for (std::size_t at = text.find("shaftHoleAlign"); at != std::string::npos;
       at = text.find("shaftHoleAlign", at + 1)) {
    ++count;
  }
  EXPECT_EQ(count, 1u);  // the third seed row is the only pair
  // Unused gasket fields are still written, as null.
  EXPECT_NE(text.find("\"gasketNominalGap\": null"), std::string::npos);
}

// The name holds a quote and a newline, and the notes hold a tab and a newline. All must escape
// and unescape so that the second write matches the first byte for byte.
TEST(ProjectFile, WriteReadWriteIsByteIdentical) {
  CountingRandomSource random;
  Json project = createProject("泵盖 \"v2\"\n", true, "zh-CN", kNow, random);
  Json& chain = project["chains"][0];
  chain["header"]["notes"] = "Line one\nLine two\t✓";
  chain["specification"]["objectiveType"] = "gasket-compression";
  chain["specification"]["gasketNominalGap"] = 2;
  chain["specification"]["gasketTolerance"] = 0.1;
  chain["specification"]["gasketMinCompressionPct"] = 10;
  chain["specification"]["gasketMaxCompressionPct"] = 30;
  chain["chainRows"][0]["dimTolerance"] = 1e-7;

  const std::string first = serializeProject(project, kLater, random);
  const Json read = parseProjectFile(first, kNow, random);
  const std::string second = serializeProject(read, kLater, random);
  EXPECT_EQ(first, second);
  // The written limits need 17 significant digits to reread as the same doubles. Any shorter form
  // would make the second write differ.
  EXPECT_NE(first.find("\"lowerLimit\": 1.3299999999999998"), std::string::npos);
  EXPECT_NE(first.find("\"upperLimit\": 1.8900000000000001"), std::string::npos);
  EXPECT_NE(first.find("\"dimTolerance\": 1e-7"), std::string::npos);
  EXPECT_EQ(read["chains"][0]["chainRows"], project["chains"][0]["chainRows"]);
  EXPECT_EQ(read["chains"][0]["header"], project["chains"][0]["header"]);
  EXPECT_EQ(read["projectName"], project["projectName"]);
}

// A project as edits leave it in memory (a new chain's objective before its target, a row
// turned linear with its pair Cps cleared, a Cp and a number erased, members in another order)
// is written as reading it back gives it, so the file does not change when it is opened and
// saved again.
TEST(ProjectFile, AProjectIsWrittenInOneFormWhateverItsHistory) {
  // Nulls stand for edits that cleared a pair Cp on a linear row, the row's cp and a position. The
  // chain's members are rebuilt in a different order.
  CountingRandomSource random;
  Json project = createProject("Pump", true, "en-US", kNow, random);
  Json& chain = project["chains"][0];
  chain["chainRows"][0]["holeCp"] = nullptr;
  chain["chainRows"][0]["cp"] = nullptr;
  chain["chainRows"][1]["no"] = nullptr;
  Json shuffled = Json::object();
  shuffled["specification"] = chain["specification"];
  shuffled["chainRows"] = chain["chainRows"];
  shuffled["header"] = chain["header"];
  shuffled["id"] = chain["id"];
  chain = shuffled;
  const std::string first = serializeProject(project, kLater, random);
  const std::string second =
      serializeProject(parseProjectFile(first, kNow, random), kLater, random);
  // Equal texts show that the first write already used the order and forms that reading back
  // produces.
  EXPECT_EQ(first, second);
  EXPECT_LT(first.find("\"targetCpk\""), first.find("\"objectiveType\""));
  EXPECT_LT(first.find("\"id\""), first.find("\"header\""));
}

// Texts typed into number fields that read as no number are written in their fields, where the
// project leaves those fields empty, and read back as the same texts; any other text is not.
TEST(ProjectFile, WritesTheTextsOfEmptyNumberFieldsAndReadsThemBack) {
  CountingRandomSource random;
  Json project = createProject("Pump", true, "en-US", kNow, random);
  Json& chain = project["chains"][0];
  const Json chainId = chain["id"];
  const Json linear = chain["chainRows"][0]["id"];
  const Json pair = chain["chainRows"][2]["id"];  // the seed's pair
  for (const char* field : {"nominalDim", "cp"}) chain["chainRows"][0][field] = nullptr;
  chain["chainRows"][2]["holeTolerance"] = nullptr;
  chain["specification"]["upperLimit"] = "NA";
  chain["specification"]["lowerLimit"] = "NA";
  chain["specification"]["targetCpk"] = nullptr;
  const auto text = [&](const Json& rowId, const char* field, const char* typed) {
    Json entry = {{"chainId", chainId}};
    if (!rowId.is_null()) entry["rowId"] = rowId;
    entry["field"] = field;
    entry["text"] = typed;
    return entry;
  };
  struct Case {
    Json entry;
    std::string at;  // in the file's chain
    Json written;
    bool readBack;
  };
  // A null row id builds an entry without rowId, which addresses a specification field.
  const Json spec;
  // Only texts for shown number fields that are empty are written. A limit's "NA" is its empty
  // form, a field holding a value keeps it, and holeCp on a linear row keeps its own 1. nominalDim
  // on a pair row stays null, and an unknown row id is ignored.
  const Case cases[] = {
      {text(spec, "upperLimit", "1/2"), "/specification/upperLimit", "1/2", true},
      {text(spec, "targetCpk", "abc"), "/specification/targetCpk", "abc", true},
      {text(linear, "nominalDim", "0,35"), "/chainRows/0/nominalDim", "0,35", true},
      // Without its text the field would be written as the default 1.
      {text(linear, "cp", " 0,4 "), "/chainRows/0/cp", " 0,4 ", true},
      {text(pair, "holeTolerance", "±0.01"), "/chainRows/2/holeTolerance", "±0.01", true},
      // A limit's "NA" is an empty limit, and a text spelling a number is that number.
      {text(spec, "lowerLimit", "NA"), "/specification/lowerLimit", "NA", false},
      {text(linear, "dimTolerance", "x"), "/chainRows/0/dimTolerance",
       chain["chainRows"][0]["dimTolerance"], false},                  // a field holding a value
      {text(linear, "holeCp", "x"), "/chainRows/0/holeCp", 1, false},  // one the row does not show
      {text(pair, "nominalDim", "x"), "/chainRows/2/nominalDim", nullptr, false},
      {text("no such row", "cp", "x"), "/chainRows/1/cp", chain["chainRows"][1]["cp"], false},
  };
  Json texts = Json::array();
  Json readBack = Json::array();
  for (const Case& c : cases) {
    texts.push_back(c.entry);
    if (c.readBack) readBack.push_back(c.entry);
  }
  // An entry for a chain that does not exist is ignored as well.
  texts.push_back({{"chainId", "no such chain"}, {"field", "targetCpk"}, {"text", "x"}});

  const std::string first = serializeProject(project, kLater, random, texts);
  const Json written = Json::parse(first)["chains"][0];
  for (const Case& c : cases)
    EXPECT_EQ(written[Json::json_pointer(c.at)], c.written) << c.entry.dump();
  Json read;
  // Reading yields exactly the written entries, and leaves their fields empty rather than filled
  // with defaults.
  const Json reread = parseProjectFile(first, kNow, random, &read);
  EXPECT_EQ(read, readBack);
  // Their fields stay empty, the default Cp and target too.
  for (const Case& c : cases) {
    if (!c.readBack) continue;
    const Json empty = c.at.ends_with("Limit") ? Json("NA") : Json(nullptr);
    EXPECT_EQ(reread["chains"][0][Json::json_pointer(c.at)], empty) << c.at;
  }
  // Passing the read texts to the next write reproduces the first text exactly.
  EXPECT_EQ(serializeProject(reread, kLater, random, read), first);
  // Without its texts the same project is written as it always was.
  EXPECT_EQ(
      Json::parse(serializeProject(project, kLater, random))["chains"][0]["chainRows"][0]["cp"], 1);
}

// The name is used as it is, slashes, colons and outer spaces included, with bidirectional control
// characters removed. A name that is empty, missing or empty after removal gives the locale's
// untitled name. The project extension is then appended.
TEST(ProjectFileNames, UseTheNameUnchangedButForBidiControlsOrTheUntitledName) {
  struct Case {
    const char* project;
    const char* locale;
    const char* expected;
  };
  for (const Case& c :
       {Case{R"({"projectName": " a/b: c "})", "en-US", " a/b: c .quorvel.json"},
        Case{R"({"projectName": ""})", "en-US", "Untitled Project.quorvel.json"},
        Case{R"({})", "zh-CN", "未命名项目.quorvel.json"},
        // A right-to-left override would show "gear\u202Enosj" backwards.
        Case{"{\"projectName\": \"gear\u202Enosj.exe\u2066x\u200F\"}", "en-US",
             "gearnosj.exex.quorvel.json"},
        Case{"{\"projectName\": \"\u202E\u061C\"}", "zh-CN", "未命名项目.quorvel.json"}}) {
    EXPECT_EQ(defaultProjectFileName(parse(c.project), c.locale), c.expected);
  }
  EXPECT_EQ(projectFileExtension, ".quorvel.json");
}

TEST(ProjectFileDialogOptions, TitlePerModeAndOneProjectFilter) {
  struct Case {
    const char* locale;
    const char* mode;
    const char* title;
    const char* filter;
  };
  for (const Case& c : {Case{"en-US", "open", "Open Project", "Quorvel Project"},
                        Case{"en-US", "save", "Save Project", "Quorvel Project"},
                        Case{"en-US", "save-as", "Save As", "Quorvel Project"},
                        Case{"zh-CN", "open", "打开项目", "Quorvel 项目"},
                        Case{"zh-CN", "save-as", "另存为", "Quorvel 项目"}}) {
    // The title depends on locale and mode. The filters always hold one entry, listing the project
    // extension without its leading dot and plain json.
    const Json options = projectFileDialogOptions(c.locale, c.mode);
    EXPECT_EQ(options["title"], c.title);
    EXPECT_EQ(options["filters"],
              Json::array({{{"name", c.filter}, {"extensions", {"quorvel.json", "json"}}}}));
  }
}

}  // namespace
}  // namespace quorvel
