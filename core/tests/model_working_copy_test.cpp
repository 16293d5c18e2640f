/*
 * Tests the working-copy step between a stored chain and its editor. chainWorkingCopy takes a
 * chain's header and specification as they are and normalises its rows. applyWorkingCopy puts
 * those three parts back into a chain and keeps its other members. commitWorkingCopy does the same
 * inside a whole project: it picks the chain by id, stamps updatedAt and returns a new project
 * without touching its input.
 */
#include <gtest/gtest.h>

#include "model/normalize.hpp"
#include "model/working_copy.hpp"
#include "model_fixtures.hpp"

namespace quorvel {
namespace {

using testing::CountingRandomSource;
using testing::kLater;
using testing::kNow;
using testing::parse;

// Each call parses again, so a later result can be compared with a fresh one to show the input was
// not altered. Chain c1 has an extra note that must survive a commit.
Json twoChainProject() {
  return parse(R"({"version": 6, "projectName": "P", "createdAt": "t0", "updatedAt": "t0",
      "chains": [
        {"id": "c1", "header": {"interfaceId": "1"}, "specification": {"lowerLimit": -1},
         "chainRows": [], "note": "kept"},
        {"id": "c2", "header": {"interfaceId": "2"}, "specification": {"lowerLimit": -2},
         "chainRows": []}]})");
}

Json copyWithInterface(const char* interfaceId) {
  return {{"header", {{"interfaceId", interfaceId}}},
          {"specification", {{"lowerLimit", "NA"}}},
          {"chainRows", Json::array()}};
}

TEST(ChainWorkingCopy, TakesHeaderAndSpecificationAsTheyAreAndNormalisesRows) {
  CountingRandomSource random;
  const Json chain = parse(R"({"id": "c", "header": {"odd": 1}, "specification": {"x": 2},
      "chainRows": [{"id": "r", "itemType": "shaft-hole"}]})");
  const Json copy = chainWorkingCopy(chain, random);
  EXPECT_EQ(copy["header"], parse(R"({"odd": 1})"));
  EXPECT_EQ(copy["specification"], parse(R"({"x": 2})"));
  ASSERT_EQ(copy["chainRows"].size(), 1u);
  EXPECT_EQ(copy["chainRows"][0]["shaftHoleAlign"], "right");
  EXPECT_EQ(copy["chainRows"][0]["holeCp"], 1);

  // A chainRows value that is not an array reads as no rows. A chain that is not an object at all
  // throws NormalizeError.
  EXPECT_EQ(chainWorkingCopy(parse(R"({"chainRows": "none"})"), random)["chainRows"],
            Json::array());
  EXPECT_THROW(chainWorkingCopy(Json(3), random), NormalizeError);
}

TEST(ApplyWorkingCopy, ReplacesTheThreePartsAndKeepsEverythingElse) {
  const Json chain = twoChainProject()["chains"][0];
  const Json applied = applyWorkingCopy(chain, copyWithInterface("9"));
  EXPECT_EQ(applied["id"], "c1");
  EXPECT_EQ(applied["note"], "kept");
  EXPECT_EQ(applied["header"]["interfaceId"], "9");
  EXPECT_EQ(applied["specification"]["lowerLimit"], "NA");
  std::vector<std::string> keys;
  for (const auto& [key, value] : applied.items()) keys.push_back(key);
  // Keys come out in the original chain's order, with the three replaced parts staying in place
  // rather than moving to the end.
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "header", "specification", "chainRows", "note"}));
}

TEST(CommitWorkingCopy, WritesIntoTheChainOfThatIdElseTheFirstAndStampsNow) {
  struct Case {
    Json chainId;
    std::size_t target;
  };
  // An id that exists selects its chain (index 1). An unknown id and a null id both fall back to
  // the first chain (index 0). In every case the other chain must come out identical.
  for (const Case& c : {Case{"c2", 1}, Case{"missing", 0}, Case{nullptr, 0}}) {
    const Json project = twoChainProject();
    const Json committed = commitWorkingCopy(project, c.chainId, copyWithInterface("9"), kLater);
    EXPECT_EQ(committed["updatedAt"], kLater);
    EXPECT_EQ(committed["createdAt"], "t0");
    EXPECT_EQ(committed["chains"][c.target]["header"]["interfaceId"], "9") << c.chainId;
    EXPECT_EQ(committed["chains"][1 - c.target], project["chains"][1 - c.target]);
    EXPECT_EQ(project, twoChainProject());  // the input stays as it was
  }
}

// An empty chains array, a missing chains member and a non-array chains value each leave the whole
// project as given, updatedAt included.
TEST(CommitWorkingCopy, LeavesAProjectWithoutChainsUnchanged) {
  for (const char* project : {R"({"updatedAt": "t0", "chains": []})", R"({"updatedAt": "t0"})",
                              R"({"updatedAt": "t0", "chains": 4})"}) {
    EXPECT_EQ(commitWorkingCopy(parse(project), "c1", copyWithInterface("9"), kNow),
              parse(project));
  }
}

}  // namespace
}  // namespace quorvel
