// The fs module against awkward targets: long names, read-only files and folders, FIFOs, large
// files, folders swapped for links while a command runs, and temporaries left by a killed write.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "model/project_limits.hpp"
#include "modules_fixture.hpp"
#include "shell/dialog_module.hpp"
#include "shell/folder_fd.hpp"
#include "shell/fs_module.hpp"

namespace quorvel::shell::testing {
namespace {

// Counts the direct entries of a folder, so a leftover temporary file or a stray target shows up
// as one extra.
size_t entriesIn(const fs::path& folder) {
  return static_cast<size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST_F(ModulesTest, NamesUpToTheSystemsLimitCanBeSaved) {
  std::string chinese;
  // Each character is 3 bytes in UTF-8: 79 × 3 = 237, plus 13 for ".quorvel.json" gives 250; the
  // other two names are 255 and 242 + 13 = 255 bytes.
  for (int i = 0; i < 79; ++i) chinese += "链";
  for (const std::string& name : {std::string(255, 'n'), std::string(242, 'p') + ".quorvel.json",
                                  chinese + ".quorvel.json"}) {
    const fs::path target = home_.path() / name;
    EXPECT_EQ(call("plugin:fs|write_text_file", {{"path", target.string()}, {"contents", "{}"}}),
              ok(nullptr))
        << name.size();
    EXPECT_EQ(readFile(target), "{}");
  }
  // Exactly the three targets: no temporary file was left beside them.
  EXPECT_EQ(entriesIn(home_.path()), 3u);
}

TEST_F(ModulesTest, ReadOnlyTargetsFailClearlyAndStayUntouched) {
  const fs::path locked = home_.path() / "locked.quorvel.json";
  writeFile(locked, "kept");
  ::chmod(locked.c_str(), 0444);
  // The shelf is made read-only only after its file is written, since afterwards nothing can be
  // created in it.
  const fs::path shelf = home_.path() / "shelf";
  fs::create_directory(shelf);
  const fs::path inShelf = shelf / "project.quorvel.json";
  writeFile(inShelf, "kept");
  ::chmod(shelf.c_str(), 0555);

  // Three ways a write can be refused: an existing read-only file, an existing file in a read-only
  // folder, and a new file in that folder.
  const struct {
    fs::path path;
    std::string reason;
  } cases[] = {
      {locked, "the file is read-only"},
      {inShelf, "its folder is read-only"},
      {shelf / "new.quorvel.json", "its folder is read-only"},
  };
  for (const auto& item : cases) {
    EXPECT_EQ(
        call("plugin:fs|write_text_file", {{"path", item.path.string()}, {"contents", "new"}}),
        error("cannot write " + item.path.string() + ": " + item.reason));
  }
  EXPECT_EQ(readFile(locked), "kept");
  EXPECT_EQ(readFile(inShelf), "kept");
  // The shelf holds only its old file and home only locked.quorvel.json and shelf, so no temporary
  // was left anywhere.
  EXPECT_EQ(entriesIn(shelf), 1u);
  EXPECT_EQ(entriesIn(home_.path()), 2u);
  ::chmod(shelf.c_str(), 0755);
}

TEST_F(ModulesTest, OnlyRegularFilesAreReadOrWritten) {
  const fs::path fifo = home_.path() / "pipe.json";
  // A FIFO and a folder both carry a .json name, so only their file type can tell them apart from
  // a project file.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path folder = home_.path() / "folder.json";
  fs::create_directory(folder);

  // Should a read wait for a writer, this one comes along so that the test ends all the same.
  std::atomic<bool> answered = false;
  // A non-blocking write-only open of a FIFO fails while no reader has it open, so this loop
  // succeeds only once the read has opened the FIFO; closing at once gives that reader end of
  // file. It stops after 3 s or once answered.
  std::thread writer([&] {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!answered && std::chrono::steady_clock::now() < giveUp) {
      const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        ::close(fd);
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  std::optional<nlohmann::json> answer;
  send("plugin:fs|read_text_file", {{"path", fifo.string()}}, answer);
  // send returns before any answer, so an answer here would mean the read ran on the main loop.
  EXPECT_FALSE(answer) << "a read is answered off the main loop";
  EXPECT_TRUE(spinUntil([&] { return answer.has_value(); }));
  answered = true;
  writer.join();
  // value_or(nullptr) lets a missing answer fail the comparison instead of throwing.
  EXPECT_EQ(answer.value_or(nullptr),
            error("cannot read " + fifo.string() + ": not a regular file"));

  EXPECT_EQ(call("plugin:fs|read_text_file", {{"path", folder.string()}}),
            error("cannot read " + folder.string() + ": not a regular file"));
  for (const fs::path& target : {fifo, folder}) {
    EXPECT_EQ(call("plugin:fs|write_text_file", {{"path", target.string()}, {"contents", "x"}}),
              error("cannot write " + target.string() + ": not a regular file"));
  }
}

TEST_F(ModulesTest, FilesOverTheSizeCapAreNotRead) {
  // Every project file the page writes can be read back.
  static_assert(kMaxReadBytes == kMaxProjectFileBytes);
  const fs::path large = home_.path() / "large.json";
  writeFile(large, "");
  // One byte over the cap is enough to be refused.
  fs::resize_file(large, kMaxReadBytes + 1);  // sparse: costs no disk space
  // The page tells this refusal by the text's ending (web/src/platform/host/fs.ts).
  EXPECT_EQ(call("plugin:fs|read_text_file", {{"path", large.string()}}),
            error("cannot read " + large.string() + ": the file is larger than 128 MiB"));
}

// The system reads a path up to its first NUL byte: "project.json\0/../../outside/secret.txt"
// would replace project.json while naming another file.
TEST_F(ModulesTest, PathsHoldingANulByteAreRefused) {
  // All three modules take paths from the page, so each must give the same refusals.
  useModules({fsModule(), openerModule(), dialogModule()});
  const fs::path project = home_.path() / "project.json";
  writeFile(project, "kept");
  // The project is allowed, so the refusals below come from the NUL byte alone; it sits in the
  // middle, at the end and at the start of the path.
  env_.files.allow(project);
  const std::string nul(1, '\0');
  for (const std::string& path : {project.string() + nul + "/../../outside/secret.txt",
                                  project.string() + nul, nul + project.string()}) {
    EXPECT_EQ(call("plugin:fs|write_text_file", {{"path", path}, {"contents", "planted"}}),
              error("forbidden path: " + path));
    EXPECT_EQ(call("plugin:fs|read_text_file", {{"path", path}}), error("forbidden path: " + path));
    EXPECT_EQ(call("plugin:fs|write_file", {{"path", path}, {"contents", "eA=="}}),
              error("forbidden path: " + path));
    // Cleared each round so that any open handed to the system shows up.
    opened_.clear();
    EXPECT_EQ(call("plugin:opener|open_path", {{"path", path}}),
              error("Not allowed to open path " + path));
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(call("plugin:dialog|save", {{"defaultPath", path}}), error("invalid default path"));
  }
  EXPECT_EQ(readFile(project), "kept");
  EXPECT_EQ(entriesIn(home_.path()), 1u);
}

// A folder of the path is swapped for a link to outside home right after the scope check, as a
// racing process would do it between the check and the use.
TEST_F(ModulesTest, AFolderSwappedForALinkAfterTheCheckIsNotFollowed) {
  const fs::path docs = home_.path() / "docs";
  writeFile(outside_.path() / "secret.json", "secret");
  // Wraps the scope check: the original runs first on the real folder, then the swap happens
  // before the command uses the path.
  const auto check = env_.files.allowedTarget;
  bool swap = false;
  env_.files.allowedTarget = [&](const fs::path& path) {
    auto allowed = check(path);
    if (swap) {
      fs::remove_all(docs);
      fs::create_directory_symlink(outside_.path(), docs);
    }
    return allowed;
  };
  const struct {
    const char* command;
    const char* name;
  } cases[] = {{"plugin:fs|read_text_file", "secret.json"},
               {"plugin:fs|write_text_file", "secret.json"},
               {"plugin:fs|write_text_file", "new.json"}};
  for (const auto& item : cases) {
    // Removing a symlink removes the link, not outside's folder; on the first round docs does not
    // exist yet and nothing is removed.
    fs::remove(docs);
    fs::create_directory(docs);
    writeFile(docs / item.name, "inside");
    // The swap is armed only around the one command, so setting the files up above is not
    // disturbed.
    swap = true;
    const auto answer =
        call(item.command, {{"path", (docs / item.name).string()}, {"contents", "planted"}});
    swap = false;
    // Reads and writes each report the link with their own verb.
    EXPECT_EQ(answer, error(std::string(item.command == std::string("plugin:fs|read_text_file")
                                            ? "cannot read "
                                            : "cannot write ") +
                            (docs / item.name).string() + ": a link appeared on the way"))
        << item.command << " " << item.name;
  }
  // Nothing outside changed: the secret keeps its text and no new.json appeared.
  EXPECT_EQ(readFile(outside_.path() / "secret.json"), "secret");
  EXPECT_EQ(entriesIn(outside_.path()), 1u);
}

TEST_F(ModulesTest, FoldersAreOpenedWithoutFollowingLinksEitherWay) {
  fs::create_directories(home_.path() / "real" / "inner");
  fs::create_directory_symlink(home_.path() / "real", home_.path() / "link");
  // Both ways of opening must accept real folders and the root, and refuse a link, a path through
  // a link and a path with "..".
  for (const auto open : {openFolderNoFollow, openFolderByNames}) {
    EXPECT_TRUE(open(home_.path() / "real" / "inner"));
    EXPECT_TRUE(open("/"));
    for (const fs::path& refused :
         {home_.path() / "link", home_.path() / "link" / "inner", home_.path() / "real" / ".."}) {
      EXPECT_FALSE(open(refused)) << refused;
    }
  }
}

// The cap is inclusive: ten bytes are read with a cap of 10, while a cap of 9 throws.
TEST(ReadRegularFile, TakesFilesUpToTheCapExactly) {
  TempFolder folder;
  const fs::path file = folder.path() / "ten.json";
  writeFile(file, "0123456789");
  EXPECT_EQ(readRegularFile(file, 10), "0123456789");
  EXPECT_THROW(readRegularFile(file, 9), std::runtime_error);
}

TEST_F(ModulesTest, AWriteRemovesTemporariesThatAKilledWriteLeftBehind) {
  // The two names with twelve hex digits take the form of the write's temporaries, while
  // .quorvel-notes.tmp does not and must be kept.
  const fs::path stale = home_.path() / ".quorvel-0123456789ab.tmp";
  const fs::path inUse = home_.path() / ".quorvel-ba9876543210.tmp";
  const fs::path unrelated = home_.path() / ".quorvel-notes.tmp";
  for (const fs::path& path : {stale, inUse, unrelated}) writeFile(path, "partial");
  // Another writer still holds its temporary file.
  const int held = ::open(inUse.c_str(), O_RDONLY | O_CLOEXEC);
  // An exclusive flock on the temporary marks it as still in use, so the write must leave it.
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  EXPECT_EQ(call("plugin:fs|write_text_file",
                 {{"path", (home_.path() / "project.json").string()}, {"contents", "{}"}}),
            ok(nullptr));
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(inUse));
  EXPECT_TRUE(fs::exists(unrelated));
  // The in-use and unrelated temporaries plus the new project.json.
  EXPECT_EQ(entriesIn(home_.path()), 3u);
  ::close(held);
}

}  // namespace
}  // namespace quorvel::shell::testing
