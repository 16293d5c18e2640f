#include <gtest/gtest.h>

#include <string>

#include "engine/analysis.hpp"
#include "model/engine_records.hpp"
#include "model/normalize.hpp"
#include "model/project_file.hpp"
#include "model_fixtures.hpp"

namespace quorvel {
namespace {

using testing::CountingRandomSource;
using testing::kNow;
using testing::parse;

std::string failureOf(const std::string& text) {
  CountingRandomSource random;
  try {
    parseProjectFile(text, kNow, random);
  } catch (const std::exception& error) {
    return error.what();
  }
  return "no failure";
}

TEST(ParseProjectFile, RefusesWhatIsNoProjectWithTheReadersOrTheFormatsMessage) {
  struct Case {
    std::string text;
    std::string message;  // its start
  };
  const std::string invalid = "无效的项目文件格式";
  for (const Case& c : {
           Case{"", "the project file is not JSON: unexpected end of the text at line 1, column 1"},
           Case{"{\"chains\": [}",
                "the project file is not JSON: unexpected character '}' at line 1, column 13"},
           Case{"not json",
                "the project file is not JSON: unexpected character 'o' at line 1, column 2"},
           Case{std::string("{\"chains\": []}\0garbage", 22),
                "the project file is not JSON: unexpected character U+0000 at line 1, column 15"},
           Case{std::string(kMaxProjectFileBytes + 1, ' '),
                "the project file is larger than 128 MiB"},
           Case{"[]", invalid},
           Case{"null", invalid},
           Case{"42", invalid},
           Case{"\"project\"", invalid},
           Case{"{}", invalid},
           Case{R"({"chains": {}})", invalid},
           Case{R"({"chains": null})", invalid},
           Case{R"({"chains": [1]})", "normalizeChain: a chain must be an object"},
           Case{R"({"chains": [{"chainRows": [{}, 5]}]})",
                "normalizeChainRow: a chain row must be an object"},
           Case{std::string(300, '[') + std::string(300, ']'),
                "the project file is nested more than 256 levels deep"},
       }) {
    EXPECT_EQ(failureOf(c.text).rfind(c.message, 0), 0u)
        << c.text.substr(0, 40) << " → " << failureOf(c.text);
  }
}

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
         "holeShaftTolerance": 0.2, "cp": 1.5, "shaftHoleAlign": "center"}]}]})",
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

TEST(ParseProjectFile, TellsChainsWithTheSameIdApart) {
  CountingRandomSource random;
  const Json project = parseProjectFile(
      R"({"chains": [{"id": "x", "chainRows": [{"id": "r"}, {"id": "r"}]}, {"id": "x"}]})", kNow,
      random);
  EXPECT_EQ(project["chains"][0]["id"], "x");
  EXPECT_NE(project["chains"][1]["id"], "x");
  EXPECT_NE(project["chains"][0]["chainRows"][1]["id"], "r");
}

// Values of the wrong type pass the reader unchanged; written and read again they stay the same,
// and the engine still reads the chain.
TEST(ParseProjectFile, KeepsValuesOfTheWrongTypeThroughARoundTrip) {
  CountingRandomSource random;
  const char* file = R"({"projectName": 12, "createdAt": null, "chains": [{
      "id": 5, "header": {"interfaceId": 3, "notes": ["a"], "date": false},
      "specification": {"targetCpk": "x", "gasketNominalGap": "2", "objectiveType": 1},
      "chainRows": [{"id": {"k": 1}, "nominalDim": "8", "dimTolerance": true, "no": "one",
                     "direction": null, "cp": [1]}]}]})";
  const Json read = parseProjectFile(file, kNow, random);
  EXPECT_EQ(read["projectName"], 12);
  EXPECT_EQ(read["createdAt"], kNow);
  EXPECT_EQ(read["chains"][0]["id"], 5);
  EXPECT_EQ(read["chains"][0]["chainRows"][0]["nominalDim"], "8");
  EXPECT_EQ(read["chains"][0]["chainRows"][0]["no"], "one");
  const Json again = parseProjectFile(serializeProject(read, kNow), kNow, random);
  EXPECT_EQ(again, read);
  EXPECT_EQ(normalizeChain(again["chains"][0], kNow, random), again["chains"][0]);
  const AnalysisResult result = analyzeChain(readWorkingCopy(again["chains"][0]));
  EXPECT_EQ(result.worstCaseTolerance, 0);
  EXPECT_EQ(defaultProjectFileName(read, "en-US"), "12.quorvel.json");
}

}  // namespace
}  // namespace quorvel
