/*
 * Checks that buildSummaryRows turns each chain of a project, in chain order, into one row of
 * display texts whose wording follows the locale. summaryProject edits a freshly created project's
 * JSON so the tests see three chains: the seed chain, a chain with narrower limits, and one with
 * blank texts and an old-style shaft-and-hole row. The same CountingRandomSource serves both
 * project creation and row building.
 */
#include <gtest/gtest.h>

#include "model/defaults.hpp"
#include "model_fixtures.hpp"
#include "reports/summary_rows.hpp"

namespace quorvel {
namespace {

using testing::CountingRandomSource;
using testing::kNow;

// The seed chain, a chain that misses its limits, and one with blank texts and an old-style
// shaft-and-hole row whose tolerance only a project file of an older version carries.
Json summaryProject(CountingRandomSource& random) {
  Json project = createProject("Demo", true, "en-US", kNow, random);
  Json tight = createChain("2", true, "en-US", kNow, random);
  // The blanks around this text are trimmed in the row, so both the label and the description read
  // "Cover gap".
  tight["header"]["calculatedInterface"] = "  Cover gap ";
  // Limits of ±0.1, narrower than the seed's ±1, make this chain's outcome NOK.
  tight["specification"]["lowerLimit"] = -0.1;
  tight["specification"]["upperLimit"] = 0.1;
  Json blank = createChain("", false, "en-US", kNow, random);
  blank["header"]["axis"] = "";
  // A limit held as the text "NA" passes through as "NA", and a null target Cpk shows the
  // analysis's effective target, 1.50.
  blank["specification"]["lowerLimit"] = "NA";
  blank["specification"]["targetCpk"] = nullptr;
  // With only nominals and fitTolerance, the row's gap is half of 9.9 − 10, which is −0.0500, and
  // the −0.1 fit tolerance shows as ±0.0250.
  blank["chainRows"] = Json::array({{{"id", "r"},
                                     {"itemType", "shaft-hole"},
                                     {"holeNominal", 10},
                                     {"shaftNominal", 9.9},
                                     {"fitTolerance", -0.1}}});
  project["chains"].push_back(tight);
  project["chains"].push_back(blank);
  return project;
}

TEST(SummaryRows, OneRowOfDisplayTextsPerChain) {
  CountingRandomSource random;
  const Json project = summaryProject(random);
  const std::vector<SummaryRow> rows = buildSummaryRows(project, "en-US", random);
  ASSERT_EQ(rows.size(), 3u);

  // The seed row's id is read from the project, so this expectation does not depend on which ids
  // the random source produced.
  const SummaryRow seed{project["chains"][0]["id"].get<std::string>(),
                        "ID 1",
                        "—",
                        "Z",
                        "-0.3000",
                        "±0.3000",
                        "±0.1344",
                        "-1.0000",
                        "1.0000",
                        "2.48",
                        "1.74",
                        "1.50",
                        "OK"};
  EXPECT_EQ(rows[0], seed);

  EXPECT_EQ(rows[1].chainLabel, "ID 2 - Cover gap");
  EXPECT_EQ(rows[1].description, "Cover gap");
  EXPECT_EQ(rows[1].specLower, "-0.1000");
  EXPECT_EQ(rows[1].outcome, "NOK");

  // Blank texts show "—"; the row's tolerance comes from the older combined fit tolerance.
  EXPECT_EQ(rows[2].chainLabel, "ID ?");
  EXPECT_EQ(rows[2].description, "—");
  EXPECT_EQ(rows[2].axis, "—");
  EXPECT_EQ(rows[2].specLower, "NA");
  EXPECT_EQ(rows[2].nominalGap, "-0.0500");  // right-aligned: half of shaft minus hole
  EXPECT_EQ(rows[2].worstCaseTolerance, "±0.0250");
  EXPECT_EQ(rows[2].targetCpk, "1.50");  // the analysis's effective target
}

TEST(SummaryRows, ChineseLabelsAndUntrimmedAxis) {
  CountingRandomSource random;
  Json project = summaryProject(random);
  project["chains"][0]["header"]["axis"] = " ";
  const std::vector<SummaryRow> rows = buildSummaryRows(project, "zh-CN", random);
  // An axis of a single blank is kept as it is, while the third chain's empty axis shows "—"; the
  // Chinese label joins with " — " where English uses " - ".
  EXPECT_EQ(rows[0].axis, " ");
  EXPECT_EQ(rows[1].chainLabel, "编号 2 — Cover gap");
}

TEST(SummaryRows, ProjectWithoutChainsGivesNoRows) {
  CountingRandomSource random;
  // Both an empty chains array and a project without a chains key give no rows.
  EXPECT_TRUE(buildSummaryRows(Json{{"chains", Json::array()}}, "en-US", random).empty());
  EXPECT_TRUE(buildSummaryRows(Json::object(), "en-US", random).empty());
}

}  // namespace
}  // namespace quorvel
