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
  const std::string text = serializeProject(project, kLater, systemRandomSource());
  EXPECT_LE(text.size(), kMaxProjectFileBytes);
  const Json read = parseProjectFile(text, kLater, systemRandomSource());
  ASSERT_EQ(read["chains"].size(), 1u);
  EXPECT_EQ(read["chains"][0]["chainRows"], project["chains"][0]["chainRows"]);
  EXPECT_EQ(read["chains"][0]["header"], project["chains"][0]["header"]);
  EXPECT_EQ(read["projectName"], "Big");
}

// Counts no real project reaches are refused while the text is read, at the first chain, row or
// value too many, before any chain or row is normalised, so a short text cannot make the core
// run for long or run out of memory.
TEST(ProjectLimits, TheReaderRefusesCountsNoProjectReaches) {
  struct Case {
    const char* name;
    std::string text;
    ProjectLimit limit;
    std::size_t maximum;
    const char* message;
  };
  const Case cases[] = {
      {"a million empty rows in 3 MB",
       R"({"chains":[{"id":"c","chainRows":[)" + repeated("{}", 1'000'000) + "]}]}",
       ProjectLimit::kRows, kMaxProjectRows, "the project file holds more than 200000 rows"},
      {"a million chains without ids", R"({"chains":[)" + repeated("{}", 1'000'000) + "]}",
       ProjectLimit::kChains, kMaxProjectChains, "the project file holds more than 1000 chains"},
      {"one chain too many", R"({"chains":[)" + repeated("{}", kMaxProjectChains + 1) + "]}",
       ProjectLimit::kChains, kMaxProjectChains, "the project file holds more than 1000 chains"},
      {"rows over three chains",
       R"({"chains":[)" +
           repeated(R"({"chainRows":[)" + repeated("{}", kMaxProjectRows / 3 + 1) + "]}", 3) + "]}",
       ProjectLimit::kRows, kMaxProjectRows, "the project file holds more than 200000 rows"},
      {"millions of values beside the chains",
       R"({"chains":[],"padding":[)" + repeated("0", kMaxProjectFileValues) + "]}",
       ProjectLimit::kValues, kMaxProjectFileValues,
       "the project file holds more than 8000000 values"},
  };
  for (const Case& c : cases) {
    const auto error = limitErrorOf([&] { parseProjectFile(c.text, kNow, systemRandomSource()); });
    ASSERT_TRUE(error) << c.name;
    EXPECT_EQ(error->limit, c.limit) << c.name;
    EXPECT_FALSE(error->count) << c.name;  // only "more than the maximum" is known
    EXPECT_EQ(error->maximum, c.maximum) << c.name;
    EXPECT_STREQ(error->what(), c.message) << c.name;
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
  struct Case {
    const char* name;
    std::string text;
    std::size_t chains;
    std::size_t rows;
  };
  const std::string half = R"({"chainRows":[)" + repeated("{}", kMaxProjectRows / 2) + "]}";
  const Case cases[] = {
      {"as many chains as a project holds",
       R"({"chains":[)" + repeated("{}", kMaxProjectChains) + "]}", kMaxProjectChains, 0},
      {"as many rows as a project holds", R"({"chains":[)" + half + "," + half + "]}", 2,
       kMaxProjectRows},
      // The values of the object, the two lists and the padding.
      {"as many values as a project file holds",
       R"({"chains":[],"padding":[)" + repeated("0", kMaxProjectFileValues - 3) + "]}", 0, 0},
      // A repeated name replaces the list read before it, and what it counted.
      {"rows under repeated names",
       R"({"chains":[{"chainRows":[)" + repeated("{}", kMaxProjectRows) +
           R"(],"chainRows":[{}]},)" + half + R"(],"chains":[)" + half + "," + half + "]}",
       2, kMaxProjectRows},
  };
  for (const Case& c : cases) {
    const Json chains = parseProjectFile(c.text, kNow, systemRandomSource())["chains"];
    EXPECT_EQ(chains.size(), c.chains) << c.name;
    EXPECT_EQ(rowsOf(chains), c.rows) << c.name;
  }
}

// One more than each limit is refused; the bytes limit is also read at its value.
TEST(ProjectLimits, OneOverEachLimitIsRefused) {
  const auto read = [](const std::string& text) {
    return parseProjectFile(text, kNow, systemRandomSource());
  };
  const std::string rowTooMany =
      R"({"chains":[{"chainRows":[)" + repeated("{}", kMaxProjectRows + 1) + "]}]}";
  EXPECT_EQ(limitErrorOf([&] { read(rowTooMany); }).value().limit, ProjectLimit::kRows);

  // The object, its two lists and the one chain are four values; the padding brings the rest.
  const std::string valueTooMany =
      R"({"chains":[{}],"padding":[)" + repeated("0", kMaxProjectFileValues - 3) + "]}";
  EXPECT_EQ(limitErrorOf([&] { read(valueTooMany); }).value().limit, ProjectLimit::kValues);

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
  EXPECT_NO_THROW(serializeProject(manyChains, kNow, systemRandomSource()));

  Json manyRows = seedLikeProject(0);
  Json& rows = manyRows["chains"][0]["chainRows"];
  for (std::size_t i = 0; i < kMaxProjectRows; ++i) rows.push_back(Json::object());
  EXPECT_NO_THROW(serializeProject(manyRows, kNow, systemRandomSource()));

  // A description that brings the text to the most a file may hold, then one byte over it.
  Json longText = seedLikeProject(1);
  Json& description = longText["chains"][0]["chainRows"][0]["description"];
  description = "";
  const std::size_t base = serializeProject(longText, kNow, systemRandomSource()).size();
  description = std::string(kMaxProjectFileBytes - base, 'x');
  EXPECT_EQ(serializeProject(longText, kNow, systemRandomSource()).size(), kMaxProjectFileBytes);
  description = std::string(kMaxProjectFileBytes - base + 1, 'x');
  EXPECT_EQ(
      limitErrorOf([&] { serializeProject(longText, kNow, systemRandomSource()); }).value().count,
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
    const auto error =
        limitErrorOf([&] { serializeProject(c.project, kNow, systemRandomSource()); });
    ASSERT_TRUE(error) << c.name;
    EXPECT_EQ(error->limit, c.limit) << c.name;
  }
  const auto bytes = limitErrorOf([&] { serializeProject(longText, kNow, systemRandomSource()); });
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
