#include "model/project_limits.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/defaults.hpp"
#include "model/normalize.hpp"
#include "model/project_file.hpp"
#include "model_fixtures.hpp"

namespace quorvel {
namespace {

using testing::CountingRandomSource;
using testing::kLater;
using testing::kNow;

// A project of one chain holding `rows` rows like the seed's, each with an id of its own.
Json seedLikeProject(std::size_t rows) {
  CountingRandomSource random;
  Json project = createProject("Big", false, "en-US", kNow, random);
  const Json seed = seedChainRows("en-US", random);
  Json& list = project["chains"][0]["chainRows"];
  for (std::size_t i = 0; i < rows; ++i) {
    Json row = seed[i % seed.size()];
    row["id"] = "row-" + std::to_string(i);
    row["no"] = i + 1;
    list.push_back(std::move(row));
  }
  return project;
}

// `count` copies of `element`, comma-separated.
std::string repeated(const std::string& element, std::size_t count) {
  std::string text;
  text.reserve((element.size() + 1) * count);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += element;
  }
  return text;
}

std::optional<ProjectLimitError> limitErrorOf(auto&& call) {
  try {
    call();
  } catch (const ProjectLimitError& error) {
    return error;
  }
  return std::nullopt;
}

TEST(ProjectLimits, AProjectOfAHundredThousandRowsIsWrittenAndReadBack) {
  const Json project = seedLikeProject(100'000);
  const std::string text = serializeProject(project, kLater);
  EXPECT_LE(text.size(), kMaxProjectFileBytes);
  const Json read = parseProjectFile(text, kLater, systemRandomSource());
  ASSERT_EQ(read["chains"].size(), 1u);
  EXPECT_EQ(read["chains"][0]["chainRows"], project["chains"][0]["chainRows"]);
  EXPECT_EQ(read["chains"][0]["header"], project["chains"][0]["header"]);
  EXPECT_EQ(read["projectName"], "Big");
}

// Counts no real project reaches are refused after one reading pass, before any chain or row is
// normalised, so a short text cannot make the core run for long or run out of memory.
TEST(ProjectLimits, TheReaderRefusesCountsNoProjectReaches) {
  struct Case {
    const char* name;
    std::string text;
    ProjectLimit limit;
    std::size_t count;
    std::size_t maximum;
  };
  const Case cases[] = {
      {"a million empty rows in 3 MB",
       R"({"chains":[{"id":"c","chainRows":[)" + repeated("{}", 1'000'000) + "]}]}",
       ProjectLimit::kRows, 1'000'000, kMaxProjectRows},
      {"a million chains without ids", R"({"chains":[)" + repeated("{}", 1'000'000) + "]}",
       ProjectLimit::kChains, 1'000'000, kMaxProjectChains},
      {"one chain too many", R"({"chains":[)" + repeated("{}", kMaxProjectChains + 1) + "]}",
       ProjectLimit::kChains, kMaxProjectChains + 1, kMaxProjectChains},
      {"rows over three chains",
       R"({"chains":[)" +
           repeated(R"({"chainRows":[)" + repeated("{}", kMaxProjectRows / 3 + 1) + "]}", 3) + "]}",
       ProjectLimit::kRows, 3 * (kMaxProjectRows / 3 + 1), kMaxProjectRows},
      {"millions of values beside the chains",
       R"({"chains":[],"padding":[)" + repeated("0", kMaxProjectFileValues) + "]}",
       ProjectLimit::kValues, kMaxProjectFileValues + 1, kMaxProjectFileValues},
  };
  for (const Case& c : cases) {
    const auto error = limitErrorOf([&] { parseProjectFile(c.text, kNow, systemRandomSource()); });
    ASSERT_TRUE(error) << c.name;
    EXPECT_EQ(error->limit, c.limit) << c.name;
    EXPECT_EQ(error->count, c.count) << c.name;
    EXPECT_EQ(error->maximum, c.maximum) << c.name;
  }
  const auto tooLong = limitErrorOf([] {
    parseProjectFile(std::string(kMaxProjectFileBytes + 1, ' '), kNow, systemRandomSource());
  });
  ASSERT_TRUE(tooLong);
  EXPECT_EQ(tooLong->limit, ProjectLimit::kBytes);
  EXPECT_STREQ(tooLong->what(), "the project file is larger than 128 MiB");
}

// Each limit is a most, not a least: a project or a text at it is read, and one more is refused.
TEST(ProjectLimits, TheLimitsThemselvesAreRead) {
  const auto read = [](const std::string& text) {
    return parseProjectFile(text, kNow, systemRandomSource());
  };
  const std::string chains = R"({"chains":[)" + repeated("{}", kMaxProjectChains) + "]}";
  EXPECT_EQ(read(chains)["chains"].size(), kMaxProjectChains);

  const std::string rows =
      R"({"chains":[{"chainRows":[)" + repeated("{}", kMaxProjectRows) + "]}]}";
  EXPECT_EQ(read(rows)["chains"][0]["chainRows"].size(), kMaxProjectRows);
  const std::string rowTooMany =
      R"({"chains":[{"chainRows":[)" + repeated("{}", kMaxProjectRows + 1) + "]}]}";
  EXPECT_EQ(limitErrorOf([&] { read(rowTooMany); }).value().count, kMaxProjectRows + 1);

  // The object, its two lists and the one chain are four values; the padding brings the rest.
  const auto withValues = [](std::size_t values) {
    return R"({"chains":[{}],"padding":[)" + repeated("0", values - 4) + "]}";
  };
  EXPECT_EQ(read(withValues(kMaxProjectFileValues))["chains"].size(), 1u);
  EXPECT_EQ(limitErrorOf([&] { read(withValues(kMaxProjectFileValues + 1)); }).value().limit,
            ProjectLimit::kValues);

  std::string bytes = R"({"chains":[{}]})";
  bytes.resize(kMaxProjectFileBytes, ' ');
  EXPECT_EQ(read(bytes)["chains"].size(), 1u);
  bytes.push_back(' ');
  EXPECT_EQ(limitErrorOf([&] { read(bytes); }).value().limit, ProjectLimit::kBytes);
}

TEST(ProjectLimits, TheWriterWritesAProjectAtEachLimit) {
  Json manyChains = seedLikeProject(0);
  manyChains["chains"] = Json::array();
  for (std::size_t i = 0; i < kMaxProjectChains; ++i)
    manyChains["chains"].push_back(Json::object());
  EXPECT_NO_THROW(serializeProject(manyChains, kNow));

  Json manyRows = seedLikeProject(0);
  Json& rows = manyRows["chains"][0]["chainRows"];
  for (std::size_t i = 0; i < kMaxProjectRows; ++i) rows.push_back(Json::object());
  EXPECT_NO_THROW(serializeProject(manyRows, kNow));

  // A description that brings the text to the most a file may hold, then one byte over it.
  Json longText = seedLikeProject(1);
  Json& description = longText["chains"][0]["chainRows"][0]["description"];
  description = "";
  const std::size_t base = serializeProject(longText, kNow).size();
  description = std::string(kMaxProjectFileBytes - base, 'x');
  EXPECT_EQ(serializeProject(longText, kNow).size(), kMaxProjectFileBytes);
  description = std::string(kMaxProjectFileBytes - base + 1, 'x');
  EXPECT_EQ(limitErrorOf([&] { serializeProject(longText, kNow); }).value().count,
            kMaxProjectFileBytes + 1);
}

// Whatever the writer writes, the reader reads: a project beyond a limit is refused before any
// text is handed out.
TEST(ProjectLimits, TheWriterRefusesWhatTheReaderWouldRefuse) {
  Json manyChains = seedLikeProject(0);
  manyChains["chains"] = Json::array();
  for (std::size_t i = 0; i <= kMaxProjectChains; ++i)
    manyChains["chains"].push_back(Json::object());

  Json manyRows = seedLikeProject(0);
  Json& rows = manyRows["chains"][0]["chainRows"];
  for (std::size_t i = 0; i <= kMaxProjectRows; ++i) rows.push_back(Json::object());

  Json longText = seedLikeProject(1);
  longText["chains"][0]["chainRows"][0]["description"] = std::string(kMaxProjectFileBytes, 'x');

  struct Case {
    const char* name;
    const Json& project;
    ProjectLimit limit;
  };
  for (const Case& c : {Case{"chains", manyChains, ProjectLimit::kChains},
                        Case{"rows", manyRows, ProjectLimit::kRows},
                        Case{"bytes", longText, ProjectLimit::kBytes}}) {
    const auto error = limitErrorOf([&] { serializeProject(c.project, kNow); });
    ASSERT_TRUE(error) << c.name;
    EXPECT_EQ(error->limit, c.limit) << c.name;
  }
  const auto bytes = limitErrorOf([&] { serializeProject(longText, kNow); });
  EXPECT_GT(bytes->count, kMaxProjectFileBytes);
  EXPECT_STREQ(bytes->what(), "the project file would be larger than 128 MiB");
}

TEST(ProjectLimits, RestoringChainsChecksTheCountsToo) {
  const Json chains = Json::parse("[" + repeated(R"({"chainRows":[{}]})", 3) + "]");
  EXPECT_NO_THROW(normalizeChains(chains, kNow, systemRandomSource()));
  Json tooMany = Json::array();
  for (std::size_t i = 0; i <= kMaxProjectChains; ++i) tooMany.push_back(Json::object());
  const auto error = limitErrorOf([&] { normalizeChains(tooMany, kNow, systemRandomSource()); });
  ASSERT_TRUE(error);
  EXPECT_STREQ(error->what(), "the project holds 1001 chains, more than 1000");
}

}  // namespace
}  // namespace quorvel
