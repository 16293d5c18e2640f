#pragma once
// A shell window over a fixture page and fakes of the host's parts, driven from the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "context/file_scope.hpp"
#include "shell/shell_window.hpp"

namespace quorvel::shell::testing {

/// A fresh folder removed with the fixture; its canonical path (no links inside).
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// The host's file scope over a test home folder, as the shell sees it.
struct TestScope {
  std::filesystem::path home;
  std::shared_ptr<host::FileScope> scope;
  FileAccess access();
};

/// Runs the main loop until `done` holds; fails the test when nothing happens for long.
bool spinUntil(const std::function<bool()>& done);

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Opens a window on `page` of the fixture's assets and waits for the page to load.
  void openWindow(const std::filesystem::path& dataDirectory,
                  const std::string& page = "index.html");
  void closeWindow();

  /// Runs `body` as an async function in the page and returns its result as JSON, or
  /// {"thrown": <the rejection>} when it threw or rejected.
  nlohmann::json runInPage(const std::string& body);

  TempFolder home_;
  TestScope scope_;
  std::map<std::string, std::string> assets_;
  std::map<std::string, std::string> contentTypes_;  // by asset path; "text/html" when absent
  std::set<std::string> granted_;
  std::vector<std::string> opened_;  // URIs handed to the system
  nlohmann::json nextEchoError_;     // when set, "echo" rejects with it
  ServeAsset serve_;                 // when set, the scheme's answers instead of `assets_`
  std::unique_ptr<ShellWindow> shell_;
};

}  // namespace quorvel::shell::testing
