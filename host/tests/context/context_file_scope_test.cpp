/*
 * Exercises FileScope, which decides whether a path may be used: a path is allowed if it lies
 * under the home folder once dots and symbolic links are resolved, or if it was picked for the
 * current run through allow. Each test builds a fresh temporary tree with a home folder and an
 * outside folder, plus links from home that lead out, lead back in, or lead nowhere, and removes
 * the tree afterwards. The cases cover files not yet created, a dot file in home, an embedded NUL
 * character, relative paths, and picks made from several threads at once.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "context/file_scope.hpp"

namespace quorvel::host {
namespace {

namespace fs = std::filesystem;

// root/home (the user's home) and root/outside, with links that lead out of home.
class FileScopeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quorvel-scope-XXXXXX");
    // mkdtemp replaces the trailing XXXXXX in place with a unique name and creates the folder, so
    // every test gets its own tree; the pattern string must therefore be writable.
    root = ::mkdtemp(pattern.data());
    home = root / "home";
    outside = root / "outside";
    fs::create_directories(home / "docs");
    fs::create_directories(outside / "folder");
    touch(home / "docs" / "a.json");
    touch(home / ".bashrc");
    touch(outside / "secret.txt");
    fs::create_directory_symlink(outside, home / "link-out");
    fs::create_symlink(outside / "secret.txt", home / "secret-link.txt");
    // The target of this link is never created, so the link dangles from the start.
    fs::create_symlink(outside / "not-yet.txt", home / "dangling.txt");
    fs::create_directory_symlink(home / "docs", home / "link-in");
  }
  void TearDown() override { fs::remove_all(root); }

  static void touch(const fs::path& file) { std::ofstream(file) << "x"; }

  fs::path root, home, outside;
};

TEST_F(FileScopeTest, AllowsHomeAfterResolvingDotsAndLinks) {
  const FileScope scope(home);
  struct Case {
    fs::path path;
    bool allowed;
  };
  // A missing file is allowed only when its parent folder exists inside home:
  // docs/new-project.json passes while missing-folder/new.json does not. Any route that resolves
  // outside home, whether through .. or through a link, is refused.
  const Case cases[] = {
      {home, true},
      {home / "docs" / "a.json", true},
      {home / "docs" / "." / "a.json", true},
      {home / "docs" / "new-project.json", true},  // does not exist yet
      {home / "link-in" / "a.json", true},
      {home / "missing-folder" / "new.json", false},
      {outside / "secret.txt", false},
      {home / ".." / "outside" / "secret.txt", false},
      {home / "docs" / ".." / ".." / "outside" / "new.txt", false},
      {home / "link-out" / "secret.txt", false},
      {home / "link-out" / "new.txt", false},
      {home / "secret-link.txt", false},
      {home / "dangling.txt", false},
      {home / ".bashrc", false},
      {home / "docs" / "..", true},
      // The system would read it only up to the NUL: docs/a.json, not what was checked.
      {fs::path(home.string() + "/docs/a.json" + std::string(1, '\0') + "/../../outside/x"), false},
      {fs::path("docs/a.json"), false},
      {root, false},
  };
  for (const Case& c : cases) EXPECT_EQ(scope.isAllowed(c.path), c.allowed) << c.path;
}

TEST_F(FileScopeTest, PickedPathsOutsideHomeAreAllowedForThisRunOnly) {
  FileScope scope(home);
  const fs::path saved = outside / "report.pdf";  // chosen in a save dialog, not written yet
  EXPECT_FALSE(scope.isAllowed(saved));
  // allow records a pick in this scope object only, and the file does not need to exist yet.
  scope.allow(saved);
  EXPECT_TRUE(scope.isAllowed(saved));
  EXPECT_TRUE(scope.isPicked(saved));
  touch(saved);
  EXPECT_TRUE(scope.isAllowed(saved));
  // Picks are matched after links are resolved, so link-out/report.pdf names the same picked file.
  EXPECT_TRUE(scope.isPicked(home / "link-out" / "report.pdf"));  // the same file by a link
  EXPECT_FALSE(scope.isAllowed(outside / "secret.txt"));

  // Allowing a folder admits the paths inside it, but only the folder itself counts as picked, not
  // the files below it.
  scope.allow(outside / "folder");
  EXPECT_TRUE(scope.isAllowed(outside / "folder" / "new.json"));
  EXPECT_FALSE(scope.isPicked(outside / "folder" / "new.json"));

  // A fresh scope (a new run) remembers nothing.
  const FileScope nextRun(home);
  EXPECT_FALSE(nextRun.isAllowed(saved));
  EXPECT_FALSE(nextRun.isPicked(saved));
}

TEST_F(FileScopeTest, AnAllowedPathComesBackInTheFormThatWasChecked) {
  const FileScope scope(home);
  // canonical resolves every link along home, including any in the temporary folder's own path,
  // and allowedTarget returns paths in that resolved form.
  const fs::path realHome = fs::canonical(home);
  EXPECT_EQ(scope.allowedTarget(home / "link-in" / "a.json"), realHome / "docs" / "a.json");
  // docs/.. collapses to home itself, and new.json does not need to exist.
  EXPECT_EQ(scope.allowedTarget(home / "docs" / ".." / "new.json"), realHome / "new.json");
  EXPECT_EQ(scope.allowedTarget(home / "link-out" / "secret.txt"), std::nullopt);
}

TEST_F(FileScopeTest, OnlyPickedFilesCountAsPicked) {
  FileScope scope(home);
  EXPECT_FALSE(scope.isPicked(home / "docs" / "a.json"));
  scope.allow(home / "docs" / "a.json");
  EXPECT_TRUE(scope.isPicked(home / "docs" / "a.json"));
  // Even after allow, isPicked still reports false for a path that is relative.
  scope.allow(fs::path("relative.pdf"));
  EXPECT_FALSE(scope.isPicked(fs::path("relative.pdf")));
}

TEST_F(FileScopeTest, PicksFromOtherThreadsAreSeen) {
  FileScope scope(home);
  std::vector<std::thread> pickers;
  // Four threads each allow 50 distinct paths while also checking a path in home, so allow and
  // isAllowed run at the same time on one scope.
  for (int i = 0; i < 4; ++i) {
    pickers.emplace_back([&, i] {
      for (int n = 0; n < 50; ++n) {
        scope.allow(outside / ("pick-" + std::to_string(i) + "-" + std::to_string(n)));
        EXPECT_TRUE(scope.isAllowed(home / "docs" / "a.json"));
      }
    });
  }
  for (std::thread& picker : pickers) picker.join();
  // After the joins, the last pick of every thread, number 49, must be visible.
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(scope.isPicked(outside / ("pick-" + std::to_string(i) + "-49")));
  }
}

}  // namespace
}  // namespace quorvel::host
