#pragma once
// A shell window over the real page from the embedded asset table, held to the page's own
// grant. Tests using it link the embedded assets.
#include <string>

#include "assets/asset_table.hpp"
#include "context/permission_grant.hpp"
#include "tests/shell/shell_fixture.hpp"

namespace quorvel::shell::testing {

class RealPageFixture : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // The page's own grant, not the fixture's list: what the page does must pass the real check.
    const host::PermissionGrant grant = host::buildPageGrant();
    granted_.clear();
    for (const auto& [key, grants] : grant.allowedCommands()) granted_.insert(key);
    serve_ = [](std::string_view path) -> std::optional<SchemeAnswer> {
      auto answer = host::serveAsset(host::AssetTable::embedded(), path);
      if (!answer) return std::nullopt;
      return SchemeAnswer{std::move(answer->body), std::move(answer->contentType)};
    };
  }

  /// Opens the page on `dataDirectory` and waits for its workbench.
  void openWorkbench(const std::filesystem::path& dataDirectory) {
    openWindow(dataDirectory);
    ASSERT_EQ(waitInPage("document.querySelector('[data-slot=\"app-layout\"]')"), true);
  }

  /// Polls a page expression until it is truthy (true) or about 30 s have passed (false).
  nlohmann::json waitInPage(const std::string& expression) {
    return runInPage("for (let i = 0; i < 1500; i++) { if (" + expression +
                     ") return true; await new Promise((r) => setTimeout(r, 20)); } return false;");
  }
};

}  // namespace quorvel::shell::testing
