#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/asset_table.hpp"
#include "context/permission_catalogue.hpp"
#include "context/permission_grant.hpp"

namespace quorvel::host {

struct SemanticVersion {
  int major = 0;
  int minor = 0;
  int patch = 0;
  bool operator==(const SemanticVersion&) const = default;
};

// Parses "MAJOR.MINOR.PATCH" (no pre-release or build part); nothing on any other text.
std::optional<SemanticVersion> parseSemanticVersion(const std::string& text);

struct AppIdentity {
  std::string productName;
  std::string version;
  std::string identifier;
};

struct PackageInfo {
  std::string name;
  SemanticVersion version;
  std::string authors;
  std::string description;
  std::string codePackageName;
};

struct BuildSettings {
  std::string frontendDist;       // the page's build output, embedded at build time
  std::string developmentServer;  // not used by the built program
};

// The declaration of one window. Optional fields left empty are for the shell or the platform
// to decide.
struct WindowConfig {
  std::string label;
  bool create = true;
  std::string url;
  std::optional<std::string> userAgent;
  bool dragDropEnabled = true;
  bool center = false;
  std::optional<double> x, y;
  double width = 800;  // logical pixels
  double height = 600;
  std::optional<double> minWidth, minHeight, maxWidth, maxHeight;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  std::string title;
  bool fullscreen = false;
  bool focus = true;
  bool focusable = true;
  bool transparent = false;
  bool maximized = false;
  bool visible = true;
  bool decorations = true;
  bool alwaysOnBottom = false;
  bool alwaysOnTop = false;
  bool visibleOnAllWorkspaces = false;
  bool contentProtected = false;
  bool skipTaskbar = false;
  std::optional<std::string> theme;  // empty: follow the system's appearance
  bool shadow = true;
  bool incognito = false;
  bool zoomHotkeysEnabled = false;
  bool browserExtensionsEnabled = false;
  bool useHttpsScheme = false;
  std::optional<bool> devtools;
  bool javascriptDisabled = false;
  bool allowLinkPreview = true;
  bool generalAutofillEnabled = true;
};

struct SecuritySettings {
  std::optional<std::string> contentSecurityPolicy;  // none: scheme answers carry no policy
  std::optional<std::string> developmentContentSecurityPolicy;
  bool freezePrototype = false;
  bool assetProtocolEnabled = false;  // the page cannot load files of the file system by URL
  std::vector<std::string> assetProtocolScope;
  bool withGlobalApi = false;
};

// 32 x 32 pixels, 8-bit RGBA with straight alpha, rows top to bottom.
struct WindowIcon {
  static constexpr int kSize = 32;
  std::array<std::uint8_t, kSize * kSize * 4> rgba;
};

// Everything the shell needs at start-up. Built once and never changed.
struct AppContext {
  AppIdentity identity;
  PackageInfo package;
  BuildSettings build;
  std::vector<std::string> bundleIcons;
  std::vector<WindowConfig> windows;  // exactly one: "main"
  SecuritySettings security;
  WindowIcon windowIcon;
  PermissionCatalogue catalogue;
  PermissionGrant grant;
  const AssetTable* assets;  // constant data of the executable, never freed
};

// Assembles the context from constants of the build and the given asset table, which must
// outlive it. Large: call it on a thread with a big stack, once, before any window exists.
AppContext buildAppContext(const AssetTable& assets);

}  // namespace quorvel::host
