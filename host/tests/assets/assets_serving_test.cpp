/*
 * Builds small asset tables from the fixture files kFiles, using the table builder tools and a
 * temporary folder. It checks how serveAsset normalises a request path, decodes percent escapes,
 * maps extensionless paths to HTML pages, and falls back to index.html for anything absent. It
 * also checks how assetContentType picks a type by extension first and by the leading bytes
 * otherwise.
 */
#include <gtest/gtest.h>

#include "assets/asset_content_type.hpp"
#include "assets/asset_table.hpp"
#include "assets_fixture.hpp"
#include "tools/asset_table_builder.hpp"

namespace quorvel::host {
namespace {

using testing::AssetFolder;

// The wasm header contains NUL bytes, so it is built with an explicit length of 8.
const std::vector<std::pair<std::string, std::string>> kFiles = {
    {"index.html", "<!doctype html><title>page</title>"},
    {"about.html", "<p>about</p>"},
    {"docs/index.html", "<p>docs</p>"},
    {"assets/a.js", "console.log(1)"},
    {"assets/style.css", "body{}"},
    {"assets/font.woff2", "wOF2 font bytes"},
    {"assets/core.wasm", std::string("\0asm\1\0\0\0", 8)},
    {"help/images/figure.en.svg", "<svg/>"},
};

// A name not in kFiles gives a marker that no served body equals. A mistyped servedFile therefore
// fails its case instead of passing.
std::string bytesOf(const std::string& relative) {
  for (const auto& [name, bytes] : kFiles) {
    if (name == relative) return bytes;
  }
  return "<missing fixture file>";
}

// The folder is removed when this function returns, so the returned table must serve from bytes it
// holds itself.
AssetTable tableOf(const std::vector<std::pair<std::string, std::string>>& files) {
  AssetFolder folder{files};
  return tools::toAssetTable(tools::buildAssetTable(tools::readAssetDirectory(folder.root())));
}

TEST(ServeAsset, NormalisesThePathAndFallsBackToThePageDocument) {
  const AssetTable table = tableOf(kFiles);
  struct Case {
    const char* request;
    const char* servedFile;
    const char* contentType;
  };
  // Traced examples: "/about" is served about.html and "/docs" is served docs/index.html. "%2E"
  // decodes to "." and a trailing slash is dropped. An empty path counts as "/". Escapes that are
  // malformed, or that decode to NUL or to invalid bytes, give the fallback page, as do ".."
  // segments and a doubled leading slash.
  const Case cases[] = {
      {"/", "index.html", "text/html; charset=utf-8"},
      {"", "index.html", "text/html; charset=utf-8"},
      {"/index.html", "index.html", "text/html; charset=utf-8"},
      {"/assets/a.js", "assets/a.js", "text/javascript; charset=utf-8"},
      {"/assets/a.js/", "assets/a.js", "text/javascript; charset=utf-8"},
      {"/assets/style.css", "assets/style.css", "text/css; charset=utf-8"},
      {"/assets/font.woff2", "assets/font.woff2", "font/woff2"},
      {"/assets/core.wasm", "assets/core.wasm", "application/wasm"},
      {"/help/images/figure.en.svg", "help/images/figure.en.svg", "image/svg+xml"},
      {"/help/images/figure%2Een.svg", "help/images/figure.en.svg", "image/svg+xml"},
      {"/assets/%61.js", "assets/a.js", "text/javascript; charset=utf-8"},
      {"/about", "about.html", "text/html; charset=utf-8"},
      {"/docs", "docs/index.html", "text/html; charset=utf-8"},
      {"/docs/", "docs/index.html", "text/html; charset=utf-8"},
      // Keys are case-sensitive; anything absent is answered with the page document.
      {"/Help/images/figure.en.svg", "index.html", "text/html; charset=utf-8"},
      {"/fonts/other.ttf", "index.html", "text/html; charset=utf-8"},
      {"/index.htm", "index.html", "text/html; charset=utf-8"},
      {"/%ff%fe", "index.html", "text/html; charset=utf-8"},
      {"/assets/a.js%", "index.html", "text/html; charset=utf-8"},
      {"/assets/a.js%00", "index.html", "text/html; charset=utf-8"},
      {"/../index.html", "index.html", "text/html; charset=utf-8"},
      {"/assets/../../etc/passwd", "index.html", "text/html; charset=utf-8"},
      {"//assets/a.js", "index.html", "text/html; charset=utf-8"},
  };
  for (const Case& c : cases) {
    const auto response = serveAsset(table, c.request);
    // ASSERT stops at the first request that gets no answer at all, with that request in the
    // message.
    ASSERT_TRUE(response) << c.request;
    EXPECT_EQ(response->body, bytesOf(c.servedFile)) << c.request;
    EXPECT_EQ(response->contentType, c.contentType) << c.request;
  }
}

// Without index.html, nothing can serve as the fallback. The root request and any absent key then
// give nothing, while present keys are still served.
TEST(ServeAsset, FailsOnlyWhenEvenThePageDocumentIsAbsent) {
  const AssetTable table = tableOf({{"assets/a.js", "1"}, {"about.html", "<p/>"}});
  EXPECT_EQ(serveAsset(table, "/assets/a.js")->body, "1");
  EXPECT_EQ(serveAsset(table, "/about")->body, "<p/>");
  EXPECT_FALSE(serveAsset(table, "/"));
  EXPECT_FALSE(serveAsset(table, "/missing.png"));
}

// Cases with a known extension are decided by it. "/no-extension" is recognised by its PNG
// signature and "/page.unknown" by its doctype. "/dir.d/file" shows that a dot in a folder name is
// not taken as an extension. Plain words with no extension give application/octet-stream.
TEST(AssetContentType, ByExtensionElseByContents) {
  struct Case {
    const char* key;
    std::string body;
    const char* expected;
  };
  const Case cases[] = {
      {"/fonts/NotoSansSC-Regular.ttf", "\0\1\0\0", "font/ttf"},
      {"/assets/KaTeX_Main-Regular.woff", "wOFF", "font/woff"},
      {"/favicon.svg", "<svg/>", "image/svg+xml"},
      {"/a.json", "{}", "application/json"},
      {"/icon.png", "\x89PNG\r\n\x1a\n", "image/png"},
      {"/LICENSE", "plain words", "application/octet-stream"},
      {"/no-extension", "\x89PNG\r\n\x1a\n....", "image/png"},
      {"/page.unknown", "<!doctype html>", "text/html; charset=utf-8"},
      {"/dir.d/file", "wOF2", "font/woff2"},
  };
  for (const Case& c : cases) EXPECT_EQ(assetContentType(c.key, c.body), c.expected) << c.key;
}

}  // namespace
}  // namespace quorvel::host
