/*
 * Tests parseProjectFile, which turns file text into a normalised project or throws a
 * ProjectFileError carrying a fault kind, a message and where the fault lies. Beyond refusal, the
 * tests check that unknown members are dropped, missing ones are filled, older files are migrated
 * and duplicate ids are renewed. They also check that every field of every record is coerced to
 * its own type. Unreadable text in a number field that the record shows leaves that field empty,
 * and the text is reported through an optional out-parameter with one entry per field. Two helpers
 * walk a read project and check each value against the engine's record field tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/analysis.hpp"
#include "engine/capability.hpp"
#include "engine/record_fields.hpp"
#include "model/document.hpp"
#include "model/engine_records.hpp"
#include "model/normalize.hpp"
#include "model/project_file.hpp"
#include "model_fixtures.hpp"

namespace quorvel {
namespace {

using testing::CountingRandomSource;
using testing::kLater;
using testing::kNow;
using testing::parse;

TEST(ParseProjectFile, RefusesWhatIsNoProjectSayingWhyAndWhere) {
  struct Case {
    std::string text;
    ProjectFileFault fault;
    std::string message;  // its start
    // A zero means the coordinate does not apply to that fault. Syntax faults carry a 1-based line
    // and column, structural faults a 1-based chain and row.
    std::size_t line = 0, column = 0, chain = 0, row = 0;
  };
  // Expected start of every kNotProject message: anything but an object holding a chains array,
  // including {} itself.
  const std::string invalid = "无效的项目文件格式";
  // Columns count characters, not bytes. In the third case each of the two non-ASCII key
  // characters counts as one column, which puts the newline after "tru" at column 12. In the
  // fourth case the 22-byte string holds the 14-character object followed by a NUL at column 15,
  // which is refused rather than ignored. The last case nests 300 levels, beyond the 256-level
  // limit.
  const Case cases[] = {
      {"", ProjectFileFault::kNotJson,
       "the project file is not JSON: unexpected end of the text at line 1, column 1", 1, 1},
      {"{\"chains\": [}", ProjectFileFault::kNotJson,
       "the project file is not JSON: unexpected character '}' at line 1, column 13", 1, 13},
      {"{\n  \"chains\": [],\n  \"名前\": tru\n}", ProjectFileFault::kNotJson,
       "the project file is not JSON: unexpected character U+000A at line 3, column 12", 3, 12},
      {std::string("{\"chains\": []}\0garbage", 22), ProjectFileFault::kNotJson,
       "the project file is not JSON: unexpected character U+0000 at line 1, column 15", 1, 15},
      {"[]", ProjectFileFault::kNotProject, invalid},
      {"null", ProjectFileFault::kNotProject, invalid},
      {"42", ProjectFileFault::kNotProject, invalid},
      {"\"project\"", ProjectFileFault::kNotProject, invalid},
      {"{}", ProjectFileFault::kNotProject, invalid},
      {R"({"chains": {}})", ProjectFileFault::kNotProject, invalid},
      {R"({"chains": null})", ProjectFileFault::kNotProject, invalid},
      {R"({"chains": [{}, 1]})", ProjectFileFault::kChainNotObject,
       "chain 2 of the project file is not an object", 0, 0, 2},
      {R"({"chains": [[]]})", ProjectFileFault::kChainNotObject,
       "chain 1 of the project file is not an object", 0, 0, 1},
      {R"({"chains": [{}, {}, {"chainRows": [{}, {}, {}, {}, 5]}]})",
       ProjectFileFault::kRowNotObject, "row 5 of chain 3 of the project file is not an object", 0,
       0, 3, 5},
      {std::string(300, '[') + std::string(300, ']'), ProjectFileFault::kTooDeep,
       "the project file is nested more than 256 levels deep"},
  };
  for (const Case& c : cases) {
    CountingRandomSource random;
    try {
      parseProjectFile(c.text, kNow, random);
      ADD_FAILURE() << c.text << " was read";
    } catch (const ProjectFileError& error) {
      // rfind with start position 0 can only match at the very beginning, so this checks that the
      // message starts with the expected text and lets any detail follow.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
      EXPECT_EQ(error.fault, c.fault) << c.message;
      EXPECT_EQ(std::vector<std::size_t>({error.line, error.column, error.chain, error.row}),
                std::vector<std::size_t>({c.line, c.column, c.chain, c.row}))
          << c.message;
    }
  }
  // Fault names are camel-case strings without the k prefix.
  EXPECT_STREQ(projectFileFaultName(ProjectFileFault::kRowNotObject), "rowNotObject");
}

// "extra" is dropped. The given version and createdAt are kept. A missing projectName gets the
// untitled name and a missing updatedAt gets the time passed in. An explicitly empty projectName
// stays empty.
TEST(ParseProjectFile, FillsTheProjectAndDropsUnknownMembers) {
  CountingRandomSource random;
  const Json project = parseProjectFile(
      R"({"chains": [], "extra": 1, "version": 3, "createdAt": "c"})", kNow, random);
  EXPECT_EQ(project, parse(R"({"version": 3, "projectName": "未命名项目", "createdAt": "c",
      "updatedAt": "2026-12-14T13:13:24.123Z", "chains": []})"));
  EXPECT_EQ(parseProjectFile(R"({"projectName": "", "chains": []})", kNow, random)["projectName"],
            "");
}

// A file as an older version wrote it, and the project read from it.
TEST(ParseProjectFile, MigratesAnOlderFile) {
  CountingRandomSource random;
  // The trace: analysis is dropped and version 3 is kept. requirementDescription is trimmed and
  // joined to referencedDocuments with a blank line to make notes. The text "0.1" becomes a number
  // and " NA " is trimmed to "NA". Rows gain itemType linear and positions 1 and 2, and holeCp and
  // shaftCp copy the row's cp. The shaft-hole row's holeShaftTolerance 0.2 becomes a hole
  // tolerance of 0.1 and a shaft tolerance of 0.
  const Json project = parseProjectFile(R"({
    "version": 3, "projectName": "Legacy", "createdAt": "2020-01-01T00:00:00.000Z",
    "updatedAt": "2020-02-01T00:00:00.000Z",
    "chains": [{
      "id": "old", "analysis": {"cp": 1},
      "header": {"interfaceId": "2", "requirementDescription": " Gap > 0 ",
                 "referencedDocuments": "DWG-7", "date": "2020-01-01"},
      "specification": {"lowerLimit": "0.1", "upperLimit": " NA ", "targetCpk": 1.33},
      "chainRows": [
        {"id": "r1", "nominalDim": 5, "dimTolerance": 0.1, "cp": 1.2},
        {"id": "r2", "itemType": "shaft-hole", "holeNominal": 3.4, "shaftNominal": 3,
         "holeShaftTolerance": "0.2", "cp": 1.5, "shaftHoleAlign": "center"}]}]})",
                                        kNow, random);
  EXPECT_EQ(project, parse(R"({
    "version": 3, "projectName": "Legacy", "createdAt": "2020-01-01T00:00:00.000Z",
    "updatedAt": "2020-02-01T00:00:00.000Z",
    "chains": [{
      "id": "old",
      "header": {"projectName": "", "responsibleDesigners": "", "date": "2020-01-01",
                 "calculatedInterface": "", "axis": "Z", "interfaceId": "2", "documentCode": "",
                 "version": "1.0", "notes": "Gap > 0\n\nDWG-7"},
      "specification": {"lowerLimit": 0.1, "upperLimit": "NA", "gasketNominalGap": null,
                        "gasketTolerance": null, "stackUpVariation": null,
                        "gasketMinCompressionPct": null, "gasketMaxCompressionPct": null,
                        "targetCpk": 1.33, "objectiveType": "limits"},
      "chainRows": [
        {"id": "r1", "itemType": "linear", "no": 1, "partCode": "", "description": "",
         "shaftPartCode": "", "shaftDescription": "", "nominalDim": 5, "dimTolerance": 0.1,
         "direction": 1, "cp": 1.2, "holeNominal": null, "holeTolerance": null, "holeCp": 1.2,
         "shaftNominal": null, "shaftTolerance": null, "shaftCp": 1.2},
        {"id": "r2", "itemType": "shaft-hole", "no": 2, "partCode": "", "description": "",
         "shaftPartCode": "", "shaftDescription": "", "nominalDim": null, "dimTolerance": null,
         "direction": 1, "cp": 1.5, "holeNominal": 3.4, "holeTolerance": 0.1, "holeCp": 1.5,
         "shaftNominal": 3, "shaftTolerance": 0, "shaftCp": 1.5, "shaftHoleAlign": "center",
         "shaftHoleOrder": "hole-first"}]}]})"));
}

// The first chain and row with an id keep it. The second chain "x" and the second row "r" get
// fresh ids.
TEST(ParseProjectFile, TellsChainsWithTheSameIdApart) {
  CountingRandomSource random;
  const Json project = parseProjectFile(
      R"({"chains": [{"id": "x", "chainRows": [{"id": "r"}, {"id": "r"}]}, {"id": "x"}]})", kNow,
      random);
  EXPECT_EQ(project["chains"][0]["id"], "x");
  EXPECT_NE(project["chains"][1]["id"], "x");
  EXPECT_NE(project["chains"][0]["chainRows"][1]["id"], "r");
}

// A project whose every field holds a value of its own type: one linear and one pair row.
constexpr const char* kTypedFile = R"({
  "version": 6, "projectName": "Pump", "createdAt": "2020-01-01T00:00:00.000Z",
  "updatedAt": "2020-02-01T00:00:00.000Z",
  "chains": [{"id": "c1",
    "header": {"projectName": "P", "responsibleDesigners": "Ann", "date": "2020-01-01",
               "calculatedInterface": "Gap", "axis": "X", "interfaceId": "7",
               "documentCode": "D-1", "version": "2.0", "notes": "n"},
    "specification": {"lowerLimit": -0.5, "upperLimit": 0.5, "gasketNominalGap": 2,
                      "gasketTolerance": 0.1, "stackUpVariation": 0.01,
                      "gasketMinCompressionPct": 10, "gasketMaxCompressionPct": 30,
                      "targetCpk": 1.33, "objectiveType": "limits"},
    "chainRows": [
      {"id": "r1", "itemType": "linear", "no": 4, "partCode": "A", "description": "a",
       "shaftPartCode": "", "shaftDescription": "", "nominalDim": 8, "dimTolerance": 0.2,
       "direction": -1, "cp": 1.25, "holeNominal": null, "holeTolerance": null, "holeCp": 1.1,
       "shaftNominal": null, "shaftTolerance": null, "shaftCp": 1.2},
      {"id": "r2", "itemType": "shaft-hole", "no": 5, "partCode": "D", "description": "d",
       "shaftPartCode": "s", "shaftDescription": "sd", "nominalDim": null, "dimTolerance": null,
       "direction": 1, "cp": 1.25, "holeNominal": 3.4, "holeTolerance": 0.05, "holeCp": 1.1,
       "shaftNominal": 3, "shaftTolerance": 0.04, "shaftCp": 1.2, "shaftHoleAlign": "left",
       "shaftHoleOrder": "shaft-first"}]}]})";

// Every field of the project has its own type: texts, numbers or missing, limits, codes.
template <typename Record>
void expectFieldTypes(const Json& record, const std::string& where) {
  for (const RecordField<Record>& field : recordFields<Record>) {
    const Json& value = memberOf(record, field.name);
    // A plain text field has an empty code list, so any string passes. A coded field passes only
    // with a string from its list.
    const bool isCode =
        value.is_string() &&
        (field.codes.empty() || std::find(field.codes.begin(), field.codes.end(),
                                          value.get<std::string>()) != field.codes.end());
    std::visit(
        [&](auto member) {
          using Value = std::remove_cvref_t<decltype(std::declval<Record>().*member)>;
          // A member of any type other than the three below, such as a plain or coded string, must
          // hold a code.
          bool typed = isCode;
          if constexpr (std::is_same_v<Value, std::optional<std::string>>) {
            // An optional text may also be absent from the record altogether.
            typed = isCode || !record.contains(field.name);
          } else if constexpr (std::is_same_v<Value, std::optional<double>>) {
            // Infinite or NaN values fail, so an optional number must be null or a finite number.
            typed = value.is_null() || (value.is_number() && std::isfinite(value.get<double>()));
          } else if constexpr (std::is_same_v<Value, NumberOrNA>) {
            // A limit is either the text "NA" or a finite number, never null.
            typed = value == "NA" || (value.is_number() && std::isfinite(value.get<double>()));
          }
          EXPECT_TRUE(typed) << where << "/" << field.name << " = " << value.dump();
        },
        field.member);
  }
}

// Beyond the field tables, the project's version must be a number and its three texts strings.
// Each chain id must be a string, and each row's direction exactly 1 or -1.
void expectProjectTypes(const Json& project, const std::string& where) {
  EXPECT_TRUE(project["version"].is_number()) << where;
  for (const char* text : {"projectName", "createdAt", "updatedAt"})
    EXPECT_TRUE(project[text].is_string()) << where << " " << text;
  for (const Json& chain : project["chains"]) {
    EXPECT_TRUE(chain["id"].is_string()) << where;
    expectFieldTypes<ChainHeader>(chain["header"], where);
    expectFieldTypes<Specification>(chain["specification"], where);
    for (const Json& row : chain["chainRows"]) {
      expectFieldTypes<ChainRow>(row, where);
      EXPECT_TRUE(row["direction"] == 1 || row["direction"] == -1) << where;
    }
  }
}

// Every field of every record, given a value of every JSON type, comes out of its own type, read
// the same way wherever it stands; whatever cannot be read is the field's default, but for a text
// or a flag in a number field that the record shows: that field stays empty and its text is told.
TEST(ParseProjectFile, BringsEveryFieldToItsType) {
  // The shown kinds are number fields the record displays: the limits, targetCpk, a row's
  // position, and the linear or pair fields matching its item type. In these, unreadable text is
  // reported instead of replaced by a default.
  enum Kind { kText, kNumber, kLimit, kCode, kDirection, kShownNumber, kShownLimit };
  const Json kDefault = "<the field's default>";
  const Json kUnread = "<empty, its text told>";
  // Nine probes covering every JSON type, in the column order of each expected row below.
  const Json given[] = {"12.5",           " 0x10 ",   "abc",   -3,   true,
                        Json::array({1}), {{"a", 1}}, nullptr, " \t"};
  const Json kSame = "<the value given>";
  const Json kD = kDefault;
  // Worked examples: a number field given " 0x10 " reads 16, so surrounding spaces and hexadecimal
  // text are accepted. A limit given "abc", true or an array reads "NA", but null gives the
  // limit's default. A direction given -3 reads -1 and anything else 1. A text field given -3
  // reads "-3", and the blank " \t" is kept.
  const std::vector<Json> expected[] = {
      /* kText */ {"12.5", " 0x10 ", "abc", "-3", "true", kD, kD, kD, kSame},
      /* kNumber */ {12.5, 16, kD, -3, kD, kD, kD, kD, kD},
      /* kLimit */ {12.5, 16, "NA", -3, "NA", "NA", "NA", kD, "NA"},
      /* kCode */ {kD, kD, kD, kD, kD, kD, kD, kD, kD},
      /* kDirection */ {1, 1, 1, -1, 1, 1, 1, 1, 1},
      /* kShownNumber */ {12.5, 16, kUnread, -3, kUnread, kD, kD, kD, kD},
      /* kShownLimit */ {12.5, 16, kUnread, -3, kUnread, "NA", "NA", kD, "NA"},
  };
  const Json kNewId = "<a new id>";
  struct Field {
    std::string pointer;
    Kind kind;
    Json fallback;
  };
  // The fallback is what kDefault resolves to: the time passed in for both timestamps, -1 and 1
  // for the limits, 1.5 for targetCpk, and a fresh id for ids.
  std::vector<Field> fields = {
      {"/version", kNumber, 6},
      {"/projectName", kText, "未命名项目"},
      {"/createdAt", kText, kNow},
      {"/updatedAt", kText, kNow},
      {"/chains/0/id", kText, kNewId},
      {"/chains/0/specification/lowerLimit", kShownLimit, -1},
      {"/chains/0/specification/upperLimit", kShownLimit, 1},
      {"/chains/0/specification/objectiveType", kCode, "limits"},
      {"/chains/0/specification/targetCpk", kShownNumber, 1.5},
  };
  const Json headerDefaults = parse(R"({"projectName": "", "responsibleDesigners": "",
      "date": "2026-12-14", "calculatedInterface": "", "axis": "Z", "interfaceId": "1",
      "documentCode": "", "version": "1.0", "notes": ""})");
  for (const auto& [name, fallback] : headerDefaults.items())
    fields.push_back({"/chains/0/header/" + name, kText, fallback});
  for (const char* gasket : {"gasketNominalGap", "gasketTolerance", "stackUpVariation",
                             "gasketMinCompressionPct", "gasketMaxCompressionPct"})
    fields.push_back({std::string("/chains/0/specification/") + gasket, kNumber, nullptr});
  for (const char* row : {"/chains/0/chainRows/0/", "/chains/0/chainRows/1/"}) {
    const std::string at = row;
    // Row 1 of kTypedFile is the shaft-hole row, so its pair fields are shown numbers and its
    // linear fields plain ones. Row 0 is the reverse.
    const bool isPair = at.ends_with("1/");
    const Kind linear = isPair ? kNumber : kShownNumber;
    const Kind pair = isPair ? kShownNumber : kNumber;
    fields.push_back({at + "id", kText, kNewId});
    // A row's no, shown on both rows, falls back to its 1-based position.
    fields.push_back({at + "no", kShownNumber, isPair ? 2 : 1});  // its position
    for (const char* text : {"partCode", "description", "shaftPartCode", "shaftDescription"})
      fields.push_back({at + text, kText, ""});
    for (const char* number : {"nominalDim", "dimTolerance"})
      fields.push_back({at + number, linear, nullptr});
    for (const char* number : {"holeNominal", "holeTolerance", "shaftNominal", "shaftTolerance"})
      fields.push_back({at + number, pair, nullptr});
    fields.push_back({at + "direction", kDirection, 1});
    fields.push_back({at + "cp", linear, 1});
    fields.push_back({at + "holeCp", pair, 1.25});  // the row's cp
    fields.push_back({at + "shaftCp", pair, 1.25});
  }
  // Only the linear row's itemType and only the pair row's alignment and order are probed, each
  // falling back to its default code.
  fields.push_back({"/chains/0/chainRows/0/itemType", kCode, "linear"});
  fields.push_back({"/chains/0/chainRows/1/shaftHoleAlign", kCode, "right"});
  fields.push_back({"/chains/0/chainRows/1/shaftHoleOrder", kCode, "hole-first"});

  const Json typed = parse(kTypedFile);
  for (const Field& field : fields) {
    const Json::json_pointer pointer(field.pointer);
    for (std::size_t i = 0; i < std::size(given); ++i) {
      // Each probe changes exactly one field of the fully typed file. Any other value out of type
      // in the result is then caught by expectProjectTypes.
      Json file = typed;
      file[pointer] = given[i];
      CountingRandomSource random;
      Json texts;
      const Json read = parseProjectFile(file.dump(), kNow, random, &texts);
      const std::string where = field.pointer + " = " + given[i].dump();
      // kDefault and kSame are markers in the table, resolved here to the field's fallback or to
      // the probe itself.
      Json want = expected[field.kind][i] == kDefault ? field.fallback
                  : expected[field.kind][i] == kSame  ? given[i]
                                                      : expected[field.kind][i];
      Json wantTexts = Json::array();
      // An unread value reads empty: "NA" for a limit, null otherwise. It expects one text entry
      // with the chain id, the row id only when the parent record has an itemType, the field name
      // and the probe's text as readText renders it.
      if (want == kUnread) {
        want = field.kind == kShownLimit ? Json("NA") : Json(nullptr);
        const Json& record = read[pointer.parent_pointer()];
        Json text = {{"chainId", "c1"}};
        if (record.contains("itemType")) text["rowId"] = record["id"];
        text["field"] = pointer.back();
        text["text"] = readText(given[i]);
        wantTexts.push_back(text);
      }
      EXPECT_EQ(texts, wantTexts) << where;
      // A fresh id is random, so only its UUID v4 form can be checked.
      if (want == kNewId) {
        EXPECT_TRUE(testing::isUuidV4(read[pointer])) << where << " → " << read[pointer].dump();
      } else {
        EXPECT_EQ(read[pointer], want) << where;
      }
      expectProjectTypes(read, where);
    }
  }
}

// A header, specification or row list of the wrong type reads as none at all.
TEST(ParseProjectFile, TakesRecordsOfTheWrongTypeAsMissing) {
  const Json typed = parse(kTypedFile);
  CountingRandomSource random;
  // The expected header and specification are what normalizeChain fills in for an empty chain.
  const Json bare = normalizeChain(Json::object(), kNow, random);
  for (const Json& value : {Json("abc"), Json(42), Json(true), Json::array({1}), Json(nullptr)}) {
    Json file = typed;
    file["chains"][0]["header"] = value;
    file["chains"][0]["specification"] = value;
    // An array would be a valid row list, so the array probe puts an object there instead, which
    // must also read as no rows.
    file["chains"][0]["chainRows"] = value.is_array() ? Json{{"a", 1}} : value;
    const Json chain = parseProjectFile(file.dump(), kNow, random)["chains"][0];
    EXPECT_EQ(chain["header"], bare["header"]) << value.dump();
    EXPECT_EQ(chain["specification"], bare["specification"]) << value.dump();
    EXPECT_EQ(chain["chainRows"], Json::array()) << value.dump();
  }
}

// Numbers written as text are the numbers for the analysis and in the file written again, as
// the limits always were.
TEST(ParseProjectFile, ReadsNumbersWrittenAsTextAsNumbersEverywhere) {
  CountingRandomSource random;
  const Json read = parseProjectFile(R"({"chains": [{
      "specification": {"lowerLimit": "1e3", "upperLimit": "0x10", "targetCpk": "12.5"},
      "chainRows": [{"nominalDim": "12.5", "dimTolerance": " 0.1", "cp": "2", "direction": "-1"}]}]})",
                                     kNow, random);
  // Trace: nominalDim "12.5" with direction "-1" gives a nominal gap of -12.5. " 0.1" is trimmed
  // to a tolerance of 0.1, and "12.5" gives the target Cpk.
  const AnalysisResult result = analyzeChain(readWorkingCopy(read["chains"][0]));
  EXPECT_EQ(result.nominalGap, -12.5);
  EXPECT_EQ(result.worstCaseTolerance, 0.1);
  EXPECT_EQ(result.targetCpk, 12.5);
  // Writing again must show each value as a bare JSON number: "1e3" becomes 1000 and "0x10"
  // becomes 16.
  const std::string text = serializeProject(read, kLater, random);
  for (const char* member :
       {"\"nominalDim\": 12.5,", "\"dimTolerance\": 0.1,", "\"cp\": 2,", "\"direction\": -1,",
        "\"targetCpk\": 12.5,", "\"lowerLimit\": 1000,", "\"upperLimit\": 16,"}) {
    EXPECT_NE(text.find(member), std::string::npos) << member;
  }
}

// What a hand-made file holds in number fields that is no number opens as the text it was
// written as, its field empty: no default, no value of an older field, no position, no limit
// from gasket data that was not read.
TEST(ParseProjectFile, TellsTheTextsOfNumberFieldsThatHoldNoNumber) {
  CountingRandomSource random;
  Json texts;
  // Trace: 1e309 and -1E400 overflow a double and are reported by their literal text. A limit's
  // "NA" is its empty form, so it is not reported. A text field given 1e309 keeps the literal.
  // Chain a's gasket tolerance and the pair row's dimTolerance are not shown, so they are not
  // reported. Chain b's gasket objective shows its gasket tolerance, so "0,1" is reported.
  const Json read = parseProjectFile(R"({"chains": [
      {"id": "a", "header": {"notes": 1e309},
       "specification": {"lowerLimit": "NA", "upperLimit": "1/2", "targetCpk": "abc",
                         "gasketTolerance": "x"},
       "chainRows": [
         {"id": "r1", "no": "one", "nominalDim": 1e309, "dimTolerance": "0,35", "cp": -1E400,
          "holeCp": "x"},
         {"id": "r2", "itemType": "shaft-hole", "holeTolerance": "±0.1", "holeCp": true,
          "fitTolerance": 0.2, "cp": 2, "dimTolerance": "x"}]},
      {"id": "b", "specification": {"objectiveType": "gasket-compression", "lowerLimit": "x",
                                    "gasketNominalGap": 2, "gasketTolerance": "0,1",
                                    "gasketMinCompressionPct": 10, "gasketMaxCompressionPct": 30}}]})",
                                     kNow, random, &texts);
  EXPECT_EQ(texts, parse(R"([
      {"chainId": "a", "field": "upperLimit", "text": "1/2"},
      {"chainId": "a", "field": "targetCpk", "text": "abc"},
      {"chainId": "a", "rowId": "r1", "field": "no", "text": "one"},
      {"chainId": "a", "rowId": "r1", "field": "nominalDim", "text": "1e309"},
      {"chainId": "a", "rowId": "r1", "field": "dimTolerance", "text": "0,35"},
      {"chainId": "a", "rowId": "r1", "field": "cp", "text": "-1E400"},
      {"chainId": "a", "rowId": "r2", "field": "holeTolerance", "text": "±0.1"},
      {"chainId": "a", "rowId": "r2", "field": "holeCp", "text": "true"},
      {"chainId": "b", "field": "gasketTolerance", "text": "0,1"}])"));
  const Json& a = read["chains"][0];
  EXPECT_EQ(a["header"]["notes"], "1e309");  // a text field takes the literal too
  EXPECT_EQ(a["specification"]["lowerLimit"], "NA");
  EXPECT_EQ(a["specification"]["upperLimit"], "NA");
  EXPECT_EQ(a["specification"]["targetCpk"], nullptr);
  EXPECT_EQ(a["specification"]["gasketTolerance"], nullptr);  // not shown: its default
  const Json& linear = a["chainRows"][0];
  for (const char* field : {"no", "nominalDim", "dimTolerance", "cp"})
    EXPECT_EQ(linear[field], nullptr) << field;
  EXPECT_EQ(linear["holeCp"], nullptr);  // not shown: the row's Cp, which is empty
  const Json& pair = a["chainRows"][1];
  EXPECT_EQ(pair["holeTolerance"], nullptr);  // not half the older fit tolerance
  EXPECT_EQ(pair["shaftTolerance"], 0);
  EXPECT_EQ(pair["holeCp"], nullptr);  // not the row's Cp
  EXPECT_EQ(pair["shaftCp"], 2);
  EXPECT_EQ(pair["dimTolerance"], nullptr);
  const Json& gasket = read["chains"][1]["specification"];
  EXPECT_EQ(gasket["gasketTolerance"], nullptr);
  // Under the gasket objective, chain b's limits come from its nominal gap 2 and the compression
  // percentages 10 and 30. The unread tolerance is passed as nullopt, and the text "x" in
  // lowerLimit is neither reported nor kept.
  EXPECT_EQ(gasket["lowerLimit"], toJson(gasketSpecLimits(2, 10, 30, std::nullopt).lower));
  EXPECT_EQ(gasket["upperLimit"], toJson(gasketSpecLimits(2, 10, 30, std::nullopt).upper));
}

}  // namespace
}  // namespace quorvel
