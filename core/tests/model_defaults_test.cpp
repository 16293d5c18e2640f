/*
 * Tests the builders of new project, chain and row records, and the chain label formatter. Ids
 * come from a RandomSource and times from a given now. Passing CountingRandomSource and kNow makes
 * every built record repeatable. systemRandomSource is used only to check that real ids are
 * well-formed and distinct.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/chain_label.hpp"
#include "model/defaults.hpp"
#include "model_fixtures.hpp"

namespace quorvel {
namespace {

using testing::CountingRandomSource;
using testing::kNow;
using testing::parse;

// Draws 200 ids from the system source; each must match the v4 pattern and none may repeat. With
// CountingRandomSource the sixteen bytes are 0 through 15 and are written in order as hex. Byte 6
// gets version nibble 4 (0x06 becomes 0x46) and byte 8 gets variant bits 10 (0x08 becomes 0x88).
TEST(NewId, IsALowerCaseVersion4UuidAndNeverRepeats) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string id = newId(systemRandomSource());
    EXPECT_TRUE(testing::isUuidV4(id)) << id;
    EXPECT_TRUE(seen.insert(id).second) << id;
  }
  CountingRandomSource counting;
  EXPECT_EQ(newId(counting), "00010203-0405-4607-8809-0a0b0c0d0e0f");
}

// Trimming removes blanks such as the ideographic space, tab and newline at both ends but keeps
// the no-break space between the words. A name that trims to nothing takes the untitled name of
// the given locale.
TEST(CreateProject, TrimsTheNameOrFallsBackToTheUntitledNameOfTheLocale) {
  struct Case {
    const char* name;
    const char* locale;
    const char* expected;
  };
  for (const Case& c :
       {Case{"  Pump cover  ", "en-US", "Pump cover"},
        Case{"\u3000Pump\u00a0cover\t\n", "en-US", "Pump\u00a0cover"},
        Case{"   ", "en-US", "Untitled Project"}, Case{"", "zh-CN", "未命名项目"}}) {
    // A fresh source per case, so each project starts from byte 0.
    CountingRandomSource random;
    const Json project = createProject(c.name, true, c.locale, kNow, random);
    EXPECT_EQ(project["projectName"], c.expected) << c.name;
  }
}

// The project's members must iterate in the order version, projectName, createdAt, updatedAt,
// chains, so the Json type must keep insertion order. Both timestamps are the given now. The
// seeded chain's header takes its date from the date part of now and its interfaceId is "1". The
// header's projectName stays empty although the project has a name. With locale zh-CN, the three
// seed rows carry Chinese descriptions.
TEST(CreateProject, StartsWithOneSeededChainStampedWithNow) {
  CountingRandomSource random;
  const Json project = createProject("Pump cover", true, "zh-CN", kNow, random);
  std::vector<std::string> keys;
  for (const auto& [key, value] : project.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"version", "projectName", "createdAt", "updatedAt",
                                            "chains"}));
  EXPECT_EQ(project["version"], 6);
  EXPECT_EQ(project["createdAt"], kNow);
  EXPECT_EQ(project["updatedAt"], kNow);
  ASSERT_EQ(project["chains"].size(), 1u);
  const Json& chain = project["chains"][0];
  EXPECT_EQ(chain["header"], parse(R"({"projectName": "", "responsibleDesigners": "",
      "date": "2026-12-14", "calculatedInterface": "", "axis": "Z", "interfaceId": "1",
      "documentCode": "", "version": "1.0", "notes": ""})"));
  ASSERT_EQ(chain["chainRows"].size(), 3u);
  EXPECT_EQ(chain["chainRows"][0]["description"], "零件A到底座B边");
  EXPECT_EQ(chain["chainRows"][2]["shaftDescription"], "轴（定位销）");

  // Reuses the same source, so its ids continue the byte sequence. With seeding off, the one chain
  // has no rows.
  const Json untitled = createUntitledProject(false, "en-US", kNow, random);
  EXPECT_EQ(untitled["projectName"], "Untitled Project");
  EXPECT_TRUE(untitled["chains"][0]["chainRows"].empty());
}

// The interface id passed in is written into the header as given. The default specification has
// limits -1 and 1, objective "limits", target Cpk 1.5 and every gasket field null.
TEST(CreateChain, WithoutSeedHasNoRowsAndTheDefaultSpecification) {
  CountingRandomSource random;
  const Json chain = createChain("3", false, "en-US", kNow, random);
  EXPECT_TRUE(testing::isUuidV4(chain["id"]));
  EXPECT_EQ(chain["header"]["interfaceId"], "3");
  EXPECT_EQ(chain["chainRows"], Json::array());
  EXPECT_EQ(chain["specification"], parse(R"({"lowerLimit": -1, "upperLimit": 1,
      "gasketNominalGap": null, "gasketTolerance": null, "stackUpVariation": null,
      "gasketMinCompressionPct": null, "gasketMaxCompressionPct": null,
      "objectiveType": "limits", "targetCpk": 1.5})"));
}

// Ids are pulled out first because they come from the source; the three must all differ, and the
// rest must equal the expected rows. Linear rows fill nominalDim and dimTolerance and null the
// hole and shaft sizes. The shaft-hole row does the reverse and alone carries shaftHoleAlign
// ("center") and shaftHoleOrder. The English locale gives English descriptions.
TEST(SeedChainRows, HoldsTheThreeRowsInFieldOrder) {
  CountingRandomSource random;
  Json rows = seedChainRows("en-US", random);
  std::set<std::string> ids;
  for (Json& row : rows) {
    ids.insert(row["id"].get<std::string>());
    row.erase("id");
  }
  EXPECT_EQ(ids.size(), 3u);
  EXPECT_EQ(rows, parse(R"js([
    {"itemType": "linear", "no": 1, "partCode": "A", "description": "Part A to base B edge",
     "shaftPartCode": "", "shaftDescription": "", "nominalDim": 8, "dimTolerance": 0.2,
     "direction": 1, "cp": 1, "holeNominal": null, "holeTolerance": null, "holeCp": 1,
     "shaftNominal": null, "shaftTolerance": null, "shaftCp": 1},
    {"itemType": "linear", "no": 2, "partCode": "B", "description": "Base B edge to hole",
     "shaftPartCode": "", "shaftDescription": "", "nominalDim": 8.3, "dimTolerance": 0.05,
     "direction": -1, "cp": 1, "holeNominal": null, "holeTolerance": null, "holeCp": 1,
     "shaftNominal": null, "shaftTolerance": null, "shaftCp": 1},
    {"itemType": "shaft-hole", "no": 3, "partCode": "D",
     "description": "Hole (plate B mounting hole)", "shaftPartCode": "d",
     "shaftDescription": "Shaft (locating pin)", "nominalDim": null, "dimTolerance": null,
     "direction": 1, "cp": 1, "holeNominal": 3.4, "holeTolerance": 0.05, "holeCp": 1,
     "shaftNominal": 3, "shaftTolerance": 0.05, "shaftCp": 1, "shaftHoleAlign": "center",
     "shaftHoleOrder": "hole-first"}])js"));
}

// The English label is "ID <id> - <description>" and the Chinese one uses its own prefix and an em
// dash. The description is trimmed and, when empty, dropped along with its separator. A missing or
// empty id shows as "?", but an id of blanks is kept untrimmed, which puts three spaces between
// "ID" and the dash. Non-text values are written as their text and null counts as missing.
TEST(FormatChainLabel, JoinsIdAndTrimmedDescriptionPerLocale) {
  struct Case {
    const char* header;
    const char* english;
    const char* chinese;
  };
  for (const Case& c : {
           Case{R"({"interfaceId": "1", "calculatedInterface": "  Cover gap "})",
                "ID 1 - Cover gap", "编号 1 — Cover gap"},
           Case{R"({"interfaceId": "1", "calculatedInterface": ""})", "ID 1", "编号 1"},
           Case{R"({"interfaceId": "", "calculatedInterface": " \t "})", "ID ?", "编号 ?"},
           Case{R"({"interfaceId": " ", "calculatedInterface": "Gap"})", "ID   - Gap",
                "编号   — Gap"},
           // Wrong types from a hand-made file are read as their text.
           Case{R"({"interfaceId": 7, "calculatedInterface": null})", "ID 7", "编号 7"},
           Case{R"({"interfaceId": null, "calculatedInterface": 2.5})", "ID ? - 2.5",
                "编号 ? — 2.5"},
       }) {
    const Json chain = {{"header", parse(c.header)}};
    EXPECT_EQ(formatChainLabel(chain, "en-US"), c.english) << c.header;
    EXPECT_EQ(formatChainLabel(chain, "zh-CN"), c.chinese) << c.header;
  }
  // A chain with no header gives the same label as a missing id.
  EXPECT_EQ(formatChainLabel(Json::object(), "en-US"), "ID ?");
}

}  // namespace
}  // namespace quorvel
