/*
 * Builds a table of 49 fixture files through the builder tools, then checks the result. Each key
 * must sit in the slot that its hash and displacement pair select. Lookups must be exact, every
 * entry must be stored compressed, and script hashes must follow key order. Further tests cover
 * builds being repeatable, duplicate keys and missing folders being rejected, an empty folder
 * giving an empty table, and damaged compressed data giving nothing from get.
 */
#include <gtest/gtest.h>

#include <set>

#include "assets/asset_table.hpp"
#include "assets_fixture.hpp"
#include "tools/asset_table_builder.hpp"

namespace quorvel::host {
namespace {

using testing::AssetFolder;

// SHA-256 in standard Base64 of "abc" and of nothing, as published for content security
// policies: computed outside this code.
constexpr const char* kHashOfAbc = "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='";
constexpr const char* kHashOfNothing = "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='";

// There are 9 named files plus 40 chunks, 49 keys in all. The font file holds every byte value,
// and empty.js has no bytes at all.
std::vector<std::pair<std::string, std::string>> fixtureFiles() {
  std::vector<std::pair<std::string, std::string>> files = {
      {"index.html", "<!doctype html><title>fixture</title>"},
      {"assets/a.js", "abc"},
      {"assets/empty.js", ""},
      {"assets/style.css", "body{margin:0}"},
      {"assets/font.woff2", testing::allByteValues()},
      {"help/images/figure.en.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"},
      {"nested/deeper/page.html", "<p>deep</p>"},
      {"about.html", "<p>about</p>"},
      {"docs/index.html", "<p>docs</p>"},
  };
  // Enough keys for several buckets, so displacement really matters.
  for (int i = 0; i < 40; ++i) {
    // Chunk i holds i * 37 copies of 'x', from 0 bytes for chunk-0 up to 1443 bytes for chunk-39.
    files.push_back({"assets/chunk-" + std::to_string(i) + ".txt", std::string(i * 37, 'x')});
  }
  return files;
}

// Members initialise in declaration order. The folder must exist before built reads it, and built
// must exist before table is made from it.
class FixtureTable : public ::testing::Test {
 protected:
  AssetFolder folder{fixtureFiles()};
  tools::BuiltAssetTable built = tools::buildAssetTable(tools::readAssetDirectory(folder.root()));
  AssetTable table = tools::toAssetTable(built);
};

TEST_F(FixtureTable, EveryFileIsFoundInItsSlotWithItsBytes) {
  const auto files = fixtureFiles();
  ASSERT_EQ(table.entries().size(), files.size());
  // There is one displacement pair per five keys, rounded up: (49 + 4) / 5 gives 10.
  EXPECT_EQ(table.displacements().size(), (files.size() + 4) / 5);
  for (const auto& [relative, bytes] : files) {
    const std::string key = "/" + relative;
    const AssetEntry* entry = table.find(key);
    ASSERT_NE(entry, nullptr) << key;
    const AssetKeyHash h = hashAssetKey(table.hashKey(), key);
    // The slot is recomputed the way a lookup does it. The bucket is g modulo the number of pairs,
    // and that bucket's pair gives the slot modulo the number of entries.
    const std::size_t slot = assetSlot(h, table.displacements()[h.g % table.displacements().size()],
                                       table.entries().size());
    EXPECT_EQ(entry, &table.entries()[slot]) << key;
    EXPECT_EQ(table.get(key), bytes) << key;
  }
}

TEST_F(FixtureTable, AbsentKeysAreAbsent) {
  // find compares keys exactly: a leading slash is required and case matters. "/assets/a.js/" is
  // absent here, because the trailing-slash normalisation belongs to serveAsset and not to the
  // table.
  for (const char* key : {"", "/", "index.html", "/INDEX.html", "/index.htm", "/assets/a.j",
                          "/assets/a.js/", "/Help/images/figure.en.svg", "/assets"}) {
    EXPECT_EQ(table.find(key), nullptr) << key;
    EXPECT_FALSE(table.get(key)) << key;
  }
}

TEST_F(FixtureTable, EveryEntryIsStoredCompressed) {
  for (const AssetEntry& entry : table.entries()) {
    const auto bytes = table.get(entry.key);
    ASSERT_TRUE(bytes) << entry.key;
    // The stored data differs from the file even for empty.js, because compressed output is never
    // empty.
    EXPECT_NE(entry.data, *bytes) << entry.key;
  }
}

TEST_F(FixtureTable, ScriptHashesFollowKeyOrderAndMatchPublishedDigests) {
  // "/assets/a.js" sorts before "/assets/empty.js", so the hash of "abc" comes first. Only these
  // two files end in .js.
  EXPECT_EQ(table.scriptHashes(), (std::vector<std::string>{kHashOfAbc, kHashOfNothing}));
  EXPECT_EQ(table.scriptHashesOfPage("/index.html"), table.scriptHashes());
  // Each hash is 53 characters: 8 for "'sha256-", 44 for the Base64 digest and 1 for the closing
  // quote.
  for (const std::string& hash : table.scriptHashes()) EXPECT_EQ(hash.size(), 53u);
}

TEST(AssetTableBuild, SameKeysGiveTheSameTable) {
  AssetFolder folder{fixtureFiles()};
  const auto assets = tools::readAssetDirectory(folder.root());
  const auto first = tools::buildAssetTable(assets);
  const auto second = tools::buildAssetTable(assets);
  // Building twice from the same input gives the same hash key and the same entries, so the
  // build's search does not vary between runs.
  EXPECT_EQ(first.hashKey, second.hashKey);
  EXPECT_EQ(first.entries, second.entries);
}

TEST(AssetTableBuild, RejectsDuplicateKeysAndMissingFolders) {
  // "/a" appears twice, so no perfect hash can place every key in a slot of its own.
  EXPECT_THROW(tools::findPerfectHash({"/a", "/b", "/a"}), std::runtime_error);
  EXPECT_THROW(tools::readAssetDirectory("/nonexistent/quorvel/dist"), std::runtime_error);
}

TEST(AssetTableBuild, EmptyFolderGivesATableWhereNothingIsFound) {
  AssetFolder folder{{}};
  const AssetTable table =
      tools::toAssetTable(tools::buildAssetTable(tools::readAssetDirectory(folder.root())));
  // With no keys there are no displacement pairs. find returns null and serveAsset has no page
  // document to fall back to.
  EXPECT_TRUE(table.displacements().empty());
  EXPECT_EQ(table.find("/index.html"), nullptr);
  EXPECT_FALSE(serveAsset(table, "/"));
}

TEST(AssetTableGet, DataThatIsNotCompleteBrotliGivesNothing) {
  const std::string good = tools::compressAsset(std::string(5000, 'q') + "tail");
  struct Case {
    const char* name;
    std::string stored;
  };
  const Case cases[] = {
      {"garbage", "\xff\xff\xff\xff not brotli"},
      {"truncated", good.substr(0, good.size() / 2)},
      {"trailing bytes", good + "junk"},
  };
  for (const Case& c : cases) {
    // With one entry and one pair, every key lands in slot 0 whatever the hash. find therefore
    // locates "/x", and only get, which decompresses, fails.
    const AssetTable table = AssetTable::owning(7, {{0, 0}}, {{"/x", c.stored}}, {});
    ASSERT_NE(table.find("/x"), nullptr) << c.name;
    EXPECT_FALSE(table.get("/x")) << c.name;
  }
  // The undamaged data decompresses correctly, so each failure above comes from the damage alone.
  EXPECT_EQ(decompressAsset(good), std::string(5000, 'q') + "tail");
}

TEST(AssetTableGet, LargeIncompressibleFileRoundTripsThroughSmallBuffers) {
  std::string bytes;
  std::uint32_t state = 12345;
  for (int i = 0; i < 300'000; ++i) {
    // The linear congruential steps make 300,000 bytes of noise that barely compress, so the
    // decompressed output is large for its stored size.
    state = state * 1664525u + 1013904223u;  // noise, so the stored data is as big as the file
    bytes.push_back(static_cast<char>(state >> 24));
  }
  EXPECT_EQ(decompressAsset(tools::compressAsset(bytes)), bytes);
}

}  // namespace
}  // namespace quorvel::host
