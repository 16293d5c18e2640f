/*
 * Tests how the normaliser brings chain rows, headers, specifications and whole chains from older
 * or hand-made files to the current record shape. Each normalize function takes parsed Json and
 * returns a record with every current field present and wrong types brought to the field's type.
 * Obsolete fields are migrated or dropped, and input that must be an object but is not raises
 * NormalizeError. Missing or taken ids are drawn from the RandomSource, so tests pass
 * CountingRandomSource and check the id by pattern or erase it before comparing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/engine_records.hpp"
#include "model/limit_value.hpp"
#include "model/normalize.hpp"
#include "model_fixtures.hpp"

namespace quorvel {
namespace {

using testing::CountingRandomSource;
using testing::kNow;
using testing::parse;

// toLimitValue gives either a finite number or "NA", compared here through toJson. A text is
// trimmed of any Unicode blank and must be a complete number. That is a decimal with optional
// sign, a leading or trailing point and an exponent, or an unsigned 0x, 0b or 0o integer with the
// letter in either case. Texts that do not parse fully, that overflow (1e400) or that spell
// Infinity become NA. So do non-finite numbers, null, booleans, arrays and objects.
TEST(ToLimitValue, KeepsFiniteNumbersAndReadsTextsInFull) {
  struct Case {
    Json value;
    Json expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // 0x20000000000001 is 2^53+1, halfway between the doubles 2^53 and 2^53+2, and goes to 2^53,
  // whose last mantissa bit is even. 0x20000000000003 lies halfway between 2^53+2 and 2^53+4 and
  // goes to 2^53+4.
  for (const Case& c : {
           Case{2, 2},
           Case{-0.5, -0.5},
           Case{inf, "NA"},
           Case{std::nan(""), "NA"},
           Case{nullptr, "NA"},
           Case{"NA", "NA"},
           Case{"  NA ", "NA"},
           Case{"", "NA"},
           Case{"   ", "NA"},
           Case{" 1.5 ", 1.5},
           Case{"\u00a0\u30001.5\u2028", 1.5},  // every kind of white space is trimmed
           Case{"-1e-3", -0.001},
           Case{"+.5", 0.5},
           Case{"5.", 5},
           Case{"0x1F", 31},
           Case{"0B101", 5},
           Case{"0o17", 15},
           // Beyond 2^53 ties round to even, as Number() rounds them.
           Case{"0x20000000000001", 9007199254740992.0},
           Case{"0x20000000000003", 9007199254740996.0},
           Case{"0x1fffffffffffff1", 144115188075855860.0},
           Case{"-0x10", "NA"},
           Case{"0x", "NA"},
           Case{"0b102", "NA"},
           Case{"1e400", "NA"},
           Case{"1.5mm", "NA"},
           Case{"1,5", "NA"},
           Case{".", "NA"},
           Case{"e5", "NA"},
           Case{"Infinity", "NA"},
           Case{true, "NA"},
           Case{Json::array({1}), "NA"},
           Case{Json::object(), "NA"},
       }) {
    EXPECT_EQ(toJson(toLimitValue(c.value)), c.expected) << c.value.dump();
  }
}

// Records of older or hand-made files and what the normaliser makes of them.
struct RowCase {
  // Suffix of the generated test name, taken by the name function at the end of the suite.
  const char* name;
  const char* given;
  // Compared after the generated id is erased, since the id depends on the source.
  const char* expected;  // without the id
};

// Parameterised over RowCase, so each old-file form runs as its own named test.
class NormalizeChainRowTest : public ::testing::TestWithParam<RowCase> {};

// No given row has an id, so normalizeChainRow must generate a v4 one. Text numbers are read as
// numbers (" 8 " becomes 8, "0x2" becomes 2, "3" becomes 3). Texts that spell none fall back to
// the default ("up" gives direction 1, "high" gives cp 1). A list in a number field becomes null,
// and non-texts in text fields become their text (12 becomes "12", true becomes "true", null
// becomes "").
TEST_P(NormalizeChainRowTest, FillsDefaultsAndMigratesOlderFields) {
  CountingRandomSource random;
  Json row = normalizeChainRow(parse(GetParam().given), random);
  EXPECT_TRUE(testing::isUuidV4(row["id"]));
  row.erase("id");
  EXPECT_EQ(row, parse(GetParam().expected));
}

// A row without a holeTolerance of its own takes half the magnitude of the fit tolerance, and
// shaftTolerance becomes 0 (-0.1 gives 0.05, -0.4 gives 0.2). A present holeTolerance (0.02) is
// kept. holeCp and shaftCp default to cp (1.33 is copied to both), and a null cp becomes 1.
// Shaft-hole rows default to alignment "right" and order "hole-first", and an unknown alignment
// also becomes "right". Linear rows lose the pair fields and unknown members, and a missing
// itemType becomes "linear".
INSTANTIATE_TEST_SUITE_P(
    OldFiles, NormalizeChainRowTest,
    ::testing::Values(
        RowCase{"FitToleranceSplitsIntoHoleAndShaft",
                R"({"itemType": "shaft-hole", "fitTolerance": -0.1, "cp": 1.33})",
                R"({"itemType": "shaft-hole", "no": null, "partCode": "", "description": "",
                    "shaftPartCode": "", "shaftDescription": "", "nominalDim": null,
                    "dimTolerance": null, "direction": 1, "cp": 1.33, "holeNominal": null,
                    "holeTolerance": 0.05, "holeCp": 1.33, "shaftNominal": null,
                    "shaftTolerance": 0, "shaftCp": 1.33, "shaftHoleAlign": "right",
                    "shaftHoleOrder": "hole-first"})"},
        RowCase{"HoleShaftToleranceWinsOverFitTolerance",
                R"({"itemType": "shaft-hole", "holeShaftTolerance": 0.3, "fitTolerance": 0.1,
                    "holeTolerance": 0.02, "shaftHoleAlign": "left",
                    "shaftHoleOrder": "shaft-first"})",
                R"({"itemType": "shaft-hole", "no": null, "partCode": "", "description": "",
                    "shaftPartCode": "", "shaftDescription": "", "nominalDim": null,
                    "dimTolerance": null, "direction": 1, "cp": 1, "holeNominal": null,
                    "holeTolerance": 0.02, "holeCp": 1, "shaftNominal": null,
                    "shaftTolerance": 0, "shaftCp": 1, "shaftHoleAlign": "left",
                    "shaftHoleOrder": "shaft-first"})"},
        RowCase{"LinearRowDropsPairFieldsAndUnknownMembers",
                R"({"itemType": "Linear", "shaftHoleAlign": "left", "shaftHoleOrder": "shaft-first",
                    "legacy": 1, "no": 7, "nominalDim": 8, "dimTolerance": 0.2, "direction": -1,
                    "holeCp": 1.2})",
                R"({"itemType": "linear", "no": 7, "partCode": "", "description": "",
                    "shaftPartCode": "", "shaftDescription": "", "nominalDim": 8,
                    "dimTolerance": 0.2, "direction": -1, "cp": 1, "holeNominal": null,
                    "holeTolerance": null, "holeCp": 1.2, "shaftNominal": null,
                    "shaftTolerance": null, "shaftCp": 1})"},
        RowCase{"UnknownAlignmentBecomesRight",
                R"({"itemType": "shaft-hole", "shaftHoleAlign": "middle", "cp": null})",
                R"({"itemType": "shaft-hole", "no": null, "partCode": "", "description": "",
                    "shaftPartCode": "", "shaftDescription": "", "nominalDim": null,
                    "dimTolerance": null, "direction": 1, "cp": 1, "holeNominal": null,
                    "holeTolerance": null, "holeCp": 1, "shaftNominal": null,
                    "shaftTolerance": null, "shaftCp": 1, "shaftHoleAlign": "right",
                    "shaftHoleOrder": "hole-first"})"},
        // Every field comes to its type: numbers written as text are read as numbers, a text
        // that spells none counts as missing, and so does a fit tolerance that is none.
        RowCase{"WrongTypesComeToTheFieldsTypes",
                R"({"partCode": 12, "description": null, "nominalDim": " 8 ", "direction": "up",
                    "cp": "high", "holeCp": "0x2", "fitTolerance": "0.1", "no": "3",
                    "shaftDescription": true, "dimTolerance": [0.1]})",
                R"({"itemType": "linear", "no": 3, "partCode": "12", "description": "",
                    "shaftPartCode": "", "shaftDescription": "true", "nominalDim": 8,
                    "dimTolerance": null, "direction": 1, "cp": 1, "holeNominal": null,
                    "holeTolerance": 0.05, "holeCp": 2, "shaftNominal": null,
                    "shaftTolerance": 0, "shaftCp": 1})"},
        RowCase{"DirectionIsTheSignOfItsNumber",
                R"({"direction": "-0.5", "holeShaftTolerance": "abc", "fitTolerance": -0.4})",
                R"({"itemType": "linear", "no": null, "partCode": "", "description": "",
                    "shaftPartCode": "", "shaftDescription": "", "nominalDim": null,
                    "dimTolerance": null, "direction": -1, "cp": 1, "holeNominal": null,
                    "holeTolerance": 0.2, "holeCp": 1, "shaftNominal": null,
                    "shaftTolerance": 0, "shaftCp": 1})"}),
    [](const auto& info) { return std::string(info.param.name); });

// An existing id is kept as it is. Null, numbers, texts, arrays and booleans raise NormalizeError
// instead of becoming a default row.
TEST(NormalizeChainRow, KeepsAnIdAndRefusesWhatIsNoObject) {
  CountingRandomSource random;
  EXPECT_EQ(normalizeChainRow(parse(R"({"id": "r1"})"), random)["id"], "r1");
  for (const char* bad : {"null", "5", "\"row\"", "[]", "true"}) {
    EXPECT_THROW(normalizeChainRow(parse(bad), random), NormalizeError) << bad;
  }
}

// Anything that is no object gives the full default header. Present fields win over defaults, null
// counts as missing (a null date takes the default), unknown members are dropped and interfaceId 4
// becomes "4". When notes is empty or null, the old requirementDescription and referencedDocuments
// are trimmed and joined with a blank line, skipping empty ones. A non-empty notes ("Mine") is
// kept and the old fields are discarded.
TEST(NormalizeChainHeader, TakesPresentFieldsOverTheDefaultsAndFoldsOldNotes) {
  struct Case {
    const char* given;
    const char* expected;
  };
  // The header built from nothing, with its date taken from the date part of kNow.
  const char* defaults = R"({"projectName": "", "responsibleDesigners": "", "date": "2026-12-14",
      "calculatedInterface": "", "axis": "Z", "interfaceId": "1", "documentCode": "",
      "version": "1.0", "notes": ""})";
  for (const Case& c : {
           Case{"null", defaults},
           Case{"[1, 2]", defaults},
           Case{"\"header\"", defaults},
           Case{R"({"notes": null, "requirementDescription": "  Keep the gap open.  ",
                   "referencedDocuments": "DWG-001", "extra": 1, "axis": "X", "date": null})",
                R"({"projectName": "", "responsibleDesigners": "", "date": "2026-12-14",
                    "calculatedInterface": "", "axis": "X", "interfaceId": "1",
                    "documentCode": "", "version": "1.0",
                    "notes": "Keep the gap open.\n\nDWG-001"})"},
           Case{R"({"notes": "", "requirementDescription": " ", "referencedDocuments": " DWG "})",
                R"({"projectName": "", "responsibleDesigners": "", "date": "2026-12-14",
                    "calculatedInterface": "", "axis": "Z", "interfaceId": "1",
                    "documentCode": "", "version": "1.0", "notes": "DWG"})"},
           Case{R"({"notes": "Mine", "requirementDescription": "Old", "interfaceId": 4})",
                R"({"projectName": "", "responsibleDesigners": "", "date": "2026-12-14",
                    "calculatedInterface": "", "axis": "Z", "interfaceId": "4",
                    "documentCode": "", "version": "1.0", "notes": "Mine"})"},
       }) {
    EXPECT_EQ(normalizeChainHeader(parse(c.given), kNow), parse(c.expected)) << c.given;
  }
}

// Limits go through toLimitValue, so " -0.5 " becomes -0.5 and "wide" becomes NA. The objective is
// matched exactly, so "Gasket-Compression" falls back to "limits", and targetCpk "high" falls back
// to 1.5. Unknown specification members and the stored analysis are dropped. targetCpk comes
// before objectiveType, unlike in a freshly created chain.
TEST(NormalizeChain, ReadsLimitsAndPutsTheTargetBeforeTheObjective) {
  CountingRandomSource random;
  const Json chain = normalizeChain(
      parse(R"({"id": "c1", "specification": {"lowerLimit": " -0.5 ", "upperLimit": "wide",
                "objectiveType": "Gasket-Compression", "targetCpk": "high", "junk": 1},
                "analysis": {"cp": 2}})"),
      kNow, random);
  EXPECT_EQ(chain["id"], "c1");
  EXPECT_FALSE(chain.contains("analysis"));
  EXPECT_EQ(chain["specification"], parse(R"({"lowerLimit": -0.5, "upperLimit": "NA",
      "gasketNominalGap": null, "gasketTolerance": null, "stackUpVariation": null,
      "gasketMinCompressionPct": null, "gasketMaxCompressionPct": null, "targetCpk": 1.5,
      "objectiveType": "limits"})"));

  // An empty object still gets a generated id, the default header, limits -1 and 1, target 1.5 and
  // an empty row list.
  const Json bare = normalizeChain(Json::object(), kNow, random);
  EXPECT_TRUE(testing::isUuidV4(bare["id"]));
  EXPECT_EQ(bare["header"]["date"], "2026-12-14");
  EXPECT_EQ(bare["specification"]["lowerLimit"], -1);
  EXPECT_EQ(bare["specification"]["upperLimit"], 1);
  EXPECT_EQ(bare["specification"]["targetCpk"], 1.5);
  EXPECT_EQ(bare["chainRows"], Json::array());
}

// Under gasket-compression the stored limits are replaced by derived ones. Gap 2, tolerance 0.1,
// min 10% and max 30% give about 1.33 and 1.89. That fits lower = (2 − 0.1)·(1 − 0.30) and upper =
// (2 + 0.1)·(1 − 0.10). A missing tolerance acts as 0 (2·0.7 = 1.4, 2·0.9 = 1.8). A missing or
// unreadable gap makes both limits NA, and a missing min percent makes only the upper one NA.
TEST(NormalizeChain, DerivesGasketLimitsWhateverLimitsItCarried) {
  struct Case {
    const char* specification;
    Json lower;
    Json upper;
  };
  for (const Case& c : {
           Case{R"({"objectiveType": "gasket-compression", "lowerLimit": 0, "upperLimit": 9,
                   "gasketNominalGap": 2, "gasketTolerance": 0.1,
                   "gasketMinCompressionPct": 10, "gasketMaxCompressionPct": 30})",
                1.3299999999999998, 1.8900000000000001},
           Case{R"({"objectiveType": "gasket-compression", "lowerLimit": 0, "upperLimit": 9,
                   "gasketMinCompressionPct": 10, "gasketMaxCompressionPct": 30})",
                "NA", "NA"},
           Case{R"({"objectiveType": "gasket-compression", "gasketNominalGap": 2,
                   "gasketMaxCompressionPct": 30})",
                1.4, "NA"},
           // Gasket data written as text is read as numbers, as every number field is.
           Case{R"({"objectiveType": "gasket-compression", "gasketNominalGap": " 2",
                   "gasketMinCompressionPct": "10", "gasketMaxCompressionPct": 30})",
                1.4, 1.8},
           Case{R"({"objectiveType": "gasket-compression", "gasketNominalGap": "two",
                   "gasketMinCompressionPct": 10, "gasketMaxCompressionPct": 30})",
                "NA", "NA"},
       }) {
    // A fresh source per case; only the two derived limits are checked.
    CountingRandomSource random;
    const Json chain = normalizeChain({{"specification", parse(c.specification)}}, kNow, random);
    EXPECT_EQ(chain["specification"]["lowerLimit"], c.lower) << c.specification;
    EXPECT_EQ(chain["specification"]["upperLimit"], c.upper) << c.specification;
  }
}

// Rows without their own no are numbered by 1-based position, and an existing no (7 at position 2)
// is kept. The first row with a given id keeps it. Later rows with a taken id, and rows with none,
// get generated ids, so all five ids differ.
TEST(NormalizeChain, NumbersRowsByPositionAndTellsDuplicateIdsApart) {
  CountingRandomSource random;
  const Json chain = normalizeChain(parse(R"({"chainRows": [
      {"id": "a"}, {"id": "b", "no": 7}, {"id": "a"}, {}, {"id": "b"}]})"),
                                    kNow, random);
  const Json& rows = chain["chainRows"];
  ASSERT_EQ(rows.size(), 5u);
  std::vector<Json> numbers;
  std::set<Json> ids;
  for (const Json& row : rows) {
    numbers.push_back(row["no"]);
    ids.insert(row["id"]);
  }
  EXPECT_EQ(numbers, (std::vector<Json>{1, 7, 3, 4, 5}));
  EXPECT_EQ(ids.size(), 5u);
  EXPECT_EQ(rows[0]["id"], "a");
  EXPECT_EQ(rows[1]["id"], "b");
}

// A chainRows value that is not an array (null, a number, a text or an object) becomes an empty
// list. An array holding a row that is no object (3) raises NormalizeError. So does a chain that
// is itself no object, including an array.
TEST(NormalizeChain, TakesRowsThatAreNoListAsNoRowsAndRefusesRowsThatAreNoObject) {
  CountingRandomSource random;
  for (const char* rows : {"null", "5", "\"rows\"", "{\"a\": {}}"}) {
    const Json chain = normalizeChain({{"chainRows", parse(rows)}}, kNow, random);
    EXPECT_EQ(chain["chainRows"], Json::array()) << rows;
  }
  EXPECT_THROW(normalizeChain(parse(R"({"chainRows": [{}, 3]})"), kNow, random), NormalizeError);
  for (const char* bad : {"null", "1", "\"chain\"", "[]"}) {
    EXPECT_THROW(normalizeChain(parse(bad), kNow, random), NormalizeError) << bad;
  }
}

// Ids are made unique across the list: the first "x" is kept, the later "x" gets a fresh v4 id and
// "y" is untouched.
TEST(NormalizeChains, GivesALaterChainWithATakenIdANewOne) {
  CountingRandomSource random;
  const Json chains =
      normalizeChains(parse(R"([{"id": "x"}, {"id": "x"}, {"id": "y"}])"), kNow, random);
  EXPECT_EQ(chains[0]["id"], "x");
  EXPECT_NE(chains[1]["id"], "x");
  EXPECT_TRUE(testing::isUuidV4(chains[1]["id"]));
  EXPECT_EQ(chains[2]["id"], "y");
}

}  // namespace
}  // namespace quorvel
