/*
 * Assembles the one start-up context from build constants and checks the two that arrive as text.
 * It throws before any window exists if the version is not MAJOR.MINOR.PATCH or the development
 * server address is not a URL; parseSemanticVersion does the version check.
 */
#include "context/app_context.hpp"

#include <glib.h>

#include <charconv>
#include <stdexcept>

#include "context/window_icon.hpp"

namespace quorvel::host {
namespace {

constexpr const char* kProductName = "Quorvel";
// The "version" of web/package.json, handed in by the build.
constexpr const char* kVersion = QUORVEL_VERSION;
constexpr const char* kDevelopmentServer = "http://localhost:5173/";

// Requiring a leading digit also refuses a sign, which from_chars would read for int. Requiring
// the whole text to be consumed refuses trailing characters, and a value too large for int fails
// with an error. "0" passes; "07" and "1a" do not.
bool parseNumber(std::string_view text, int& out) {
  // Leading zeros are not allowed in a semantic version, except "0" itself.
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  if (text.size() > 1 && text.front() == '0') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size();
}

WindowConfig mainWindow() {
  WindowConfig window;
  window.label = "main";
  window.url = "index.html";
  window.title = "Quorvel Calculator";
  window.width = 800;
  window.height = 600;
  return window;
}

}  // namespace

std::optional<SemanticVersion> parseSemanticVersion(const std::string& text) {
  const std::size_t first = text.find('.');
  const std::size_t second = first == std::string::npos ? first : text.find('.', first + 1);
  if (second == std::string::npos) return std::nullopt;
  const std::string_view all(text);
  SemanticVersion version;
  if (!parseNumber(all.substr(0, first), version.major) ||
      !parseNumber(all.substr(first + 1, second - first - 1), version.minor) ||
      !parseNumber(all.substr(second + 1), version.patch)) {
    return std::nullopt;
  }
  return version;
}

AppContext buildAppContext(const AssetTable& assets) {
  // Constants of the build; they always parse, and a build where they did not must not start.
  const std::optional<SemanticVersion> version = parseSemanticVersion(kVersion);
  if (!version) throw std::runtime_error("the application version is not a semantic version");
  if (!g_uri_is_valid(kDevelopmentServer, G_URI_FLAGS_NONE, nullptr)) {
    throw std::runtime_error("the development server address is not a URL");
  }

  return AppContext{
      .identity = {kProductName, kVersion, "com.quorvel.desktop"},
      .package = {kProductName, *version, "Quorvel developers", "公差叠加计算器（Quorvel）", "app"},
      .build = {"../dist", kDevelopmentServer},
      .bundleIcons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                      "icons/icon.icns", "icons/icon.ico"},
      .windows = {mainWindow()},
      .security = {},
      .windowIcon = makeWindowIcon(),
      .catalogue = buildPermissionCatalogue(),
      .grant = buildPageGrant(),
      .assets = &assets,
  };
}

}  // namespace quorvel::host
