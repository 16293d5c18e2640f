/*
 * Checks the fixed application context that buildAppContext assembles from an asset table:
 * identity strings, the package version, the one main window, the security switches, the window
 * icon pixels, and the grant and permission catalogue it carries. It also checks the strict parser
 * for plain major.minor.patch versions. Each context is built from an empty owning asset table, so
 * no test here depends on real assets.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "context/app_context.hpp"

namespace quorvel::host {
namespace {

TEST(AppContext, DeclaresTheMainWindowAndIdentity) {
  const AssetTable assets = AssetTable::owning(0, {}, {}, {});
  const AppContext context = buildAppContext(assets);
  EXPECT_EQ(context.identity.productName, "Quorvel");
  EXPECT_EQ(context.identity.version, "0.1.0");
  EXPECT_EQ(context.identity.identifier, "com.quorvel.desktop");
  EXPECT_EQ(context.package.version, (SemanticVersion{0, 1, 0}));
  EXPECT_EQ(context.package.codePackageName, "app");
  ASSERT_EQ(context.windows.size(), 1u);
  const WindowConfig& main = context.windows[0];
  EXPECT_EQ(main.label, "main");
  EXPECT_EQ(main.url, "index.html");
  EXPECT_EQ(main.title, "Quorvel Calculator");
  EXPECT_EQ(main.width, 800);
  EXPECT_EQ(main.height, 600);
  EXPECT_TRUE(main.resizable && main.create && main.visible && main.decorations);
  EXPECT_FALSE(main.minWidth || main.minHeight || main.x || main.y);
  EXPECT_FALSE(context.security.contentSecurityPolicy);
  EXPECT_FALSE(context.security.assetProtocolEnabled);
  EXPECT_FALSE(context.security.freezePrototype);
  // The context keeps the address of the table it was built from, so the table must outlive the
  // context; here both live until the test ends.
  EXPECT_EQ(context.assets, &assets);
  EXPECT_FALSE(context.grant.refusal("plugin:window|set_title"));
  EXPECT_EQ(context.catalogue.permissionCount(), 485u);
}

// The build reads the host's version from the page's package.json, the one place it is written.
TEST(AppContext, VersionEqualsThePages) {
  // QUORVEL_WEB_PACKAGE_JSON is a path supplied by the build; if the file cannot be read, parse
  // throws and the test fails.
  std::ifstream packageJson(QUORVEL_WEB_PACKAGE_JSON);
  const auto page = nlohmann::json::parse(packageJson);
  const AppContext context = buildAppContext(AssetTable::owning(0, {}, {}, {}));
  EXPECT_EQ(page.at("version").get<std::string>(), context.identity.version);
}

TEST(AppContext, WindowIconIsARoundedOpaqueSquare) {
  const WindowIcon icon = buildAppContext(AssetTable::owning(0, {}, {}, {})).windowIcon;
  // The icon is 32 by 32 pixels of four bytes each, stored row by row, so the alpha of (x, y) is
  // byte (y*32+x)*4+3; for (16, 16) that is byte 2115.
  const auto alpha = [&](int x, int y) { return icon.rgba[(y * 32 + x) * 4 + 3]; };
  EXPECT_EQ(icon.rgba.size(), 4096u);
  // The corners are transparent while the middle of an edge, (0, 16), is opaque, so rounding
  // removes only the corners.
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(31, 31), 0);
  EXPECT_EQ(alpha(16, 16), 255);
  EXPECT_EQ(alpha(0, 16), 255);
}

TEST(SemanticVersionParse, AcceptsOnlyPlainReleaseVersions) {
  struct Case {
    const char* text;
    std::optional<SemanticVersion> expected;
  };
  const Case cases[] = {
      {"0.1.0", SemanticVersion{0, 1, 0}},
      {"12.30.4", SemanticVersion{12, 30, 4}},
      {"0.1", std::nullopt},
      {"0.1.0.1", std::nullopt},
      {"01.1.0", std::nullopt},
      {"0.1.0-beta", std::nullopt},
      {"", std::nullopt},
      {"a.b.c", std::nullopt},
      {"0..1", std::nullopt},
      {"-1.0.0", std::nullopt},
  };
  // Each rejected text breaks one rule: too few or too many parts, a leading zero, a prerelease
  // suffix, an empty string, letters, an empty part or a sign.
  for (const Case& c : cases) EXPECT_EQ(parseSemanticVersion(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace quorvel::host
