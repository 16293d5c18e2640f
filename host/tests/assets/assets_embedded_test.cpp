/*
 * Checks the asset table compiled into the executable against the page build folder named by
 * QUORVEL_WEB_DIST. It compares every file's bytes, the number of entries and the script hashes.
 * It also checks that a root request yields index.html and that both report fonts are served as
 * TTF with a plausible size.
 */
#include <glib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "assets/asset_table.hpp"

namespace quorvel::host {
namespace {

namespace fs = std::filesystem;

// The file is read in binary, so the bytes compare exactly with what table.get returns.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

// Produces the 32-byte SHA-256 digest in standard Base64. The unique_ptr frees the GLib string
// once it has been copied into the returned std::string.
std::string sha256Base64(const std::string& bytes) {
  GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
  g_checksum_update(checksum, reinterpret_cast<const guchar*>(bytes.data()),
                    static_cast<gssize>(bytes.size()));
  guint8 digest[32];
  gsize length = sizeof digest;
  g_checksum_get_digest(checksum, digest, &length);
  g_checksum_free(checksum);
  std::unique_ptr<gchar, decltype(&g_free)> base64(g_base64_encode(digest, length), &g_free);
  return base64.get();
}

// The table compiled into the executable holds exactly the page's current build output.
TEST(EmbeddedAssets, HoldEveryFileOfThePageBuild) {
  const AssetTable& table = AssetTable::embedded();
  const fs::path dist = QUORVEL_WEB_DIST;
  std::size_t files = 0;
  std::multiset<std::string> expectedHashes;
  for (const auto& entry : fs::recursive_directory_iterator(dist)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    // For example, dist/assets/a.js becomes the key "/assets/a.js".
    const std::string key = "/" + entry.path().lexically_relative(dist).generic_string();
    const std::string bytes = readFile(entry.path());
    EXPECT_EQ(table.get(key), bytes) << key;
    // Only .js files add a hash. A multiset keeps duplicates, so two identical scripts count
    // twice.
    if (key.ends_with(".js")) expectedHashes.insert("'sha256-" + sha256Base64(bytes) + "'");
  }
  // Every file was found above, and the counts match, so the table holds no extra entries.
  EXPECT_EQ(table.entries().size(), files);
  EXPECT_GT(files, 0u);
  ASSERT_TRUE(table.get("/index.html"));
  // Both sides are compared as multisets, so the order of the hashes does not matter here.
  EXPECT_EQ(std::multiset<std::string>(table.scriptHashes().begin(), table.scriptHashes().end()),
            expectedHashes);
}

TEST(EmbeddedAssets, RootRequestIsThePageDocument) {
  const auto response = serveAsset(AssetTable::embedded(), "/");
  ASSERT_TRUE(response);
  EXPECT_EQ(response->body, AssetTable::embedded().get("/index.html"));
  EXPECT_EQ(response->contentType, "text/html; charset=utf-8");
}

// The PDF reports load their fonts from the page's own assets before any outside copy: the
// report font with every Chinese character, and the fallback for the letters it lacks.
TEST(EmbeddedAssets, CarryTheReportFonts) {
  // These are lower bounds only: each font body must be larger than its atLeast value.
  const struct {
    const char* path;
    std::size_t atLeast;
  } fonts[] = {{"/fonts/NotoSansSC-Regular.ttf", 5'000'000u}, {"/fonts/DejaVuSans.ttf", 100'000u}};
  for (const auto& font : fonts) {
    const auto response = serveAsset(AssetTable::embedded(), font.path);
    ASSERT_TRUE(response) << font.path;
    EXPECT_EQ(response->contentType, "font/ttf") << font.path;
    EXPECT_GT(response->body.size(), font.atLeast) << font.path;
  }
}

}  // namespace
}  // namespace quorvel::host
