// The fs and opener modules through the command channel, and the channel's origin rule.
#include <glib.h>
#include <sys/stat.h>

#include <chrono>
#include <random>
#include <thread>

#include "modules_fixture.hpp"

namespace quorvel::shell::testing {
namespace {

// A read is served only if its path, with dots and links resolved, stays in home; a path that
// returns to home through ".." is fine.
TEST_F(ModulesTest, FileAccessStaysInsideHomeAndPickedFiles) {
  writeFile(home_.path() / "project.json", "{\"inside\":true}");
  writeFile(outside_.path() / "secret.txt", "secret");
  fs::create_directory(home_.path() / "docs");
  // A link inside home that points at outside, for the escape by link.
  fs::create_symlink(outside_.path(), home_.path() / "docs" / "escape");

  // Climbs from docs past home into its parent and back down into outside by name.
  const std::string escapeByDots =
      (home_.path() / "docs" / ".." / ".." / outside_.path().filename() / "secret.txt").string();
  const std::string escapeByLink = (home_.path() / "docs" / "escape" / "secret.txt").string();
  const std::string outsideFile = (outside_.path() / "secret.txt").string();
  const struct {
    std::string path;
    nlohmann::json answer;
  } reads[] = {
      {(home_.path() / "project.json").string(), ok("{\"inside\":true}")},
      {(home_.path() / "docs" / ".." / "project.json").string(), ok("{\"inside\":true}")},
      {escapeByDots, error("forbidden path: " + escapeByDots)},
      {escapeByLink, error("forbidden path: " + escapeByLink)},
      {outsideFile, error("forbidden path: " + outsideFile)},
      {"project.json", error("forbidden path: project.json")},  // relative: no base to resolve
  };
  for (const auto& item : reads)
    EXPECT_EQ(call("plugin:fs|read_text_file", {{"path", item.path}}), item.answer) << item.path;

  // Writing through the link is refused too, and the file outside stays as it was.
  EXPECT_EQ(call("plugin:fs|write_text_file", {{"path", escapeByLink}, {"contents", "x"}}),
            error("forbidden path: " + escapeByLink));
  // Once the user picked the outside file in a dialog, it may be read and written.
  env_.files.allow(outsideFile);
  // allow() marks the user's pick in a dialog; from then on the outside file reads and writes like
  // one in home.
  EXPECT_EQ(call("plugin:fs|read_text_file", {{"path", outsideFile}}), ok("secret"));
  EXPECT_EQ(call("plugin:fs|write_text_file", {{"path", outsideFile}, {"contents", "new"}}),
            ok(nullptr));
  EXPECT_EQ(call("plugin:fs|read_text_file", {{"path", outsideFile}}), ok("new"));
}

TEST_F(ModulesTest, WritesReplaceWholeFilesAndKeepTheirPermissions) {
  const fs::path project = home_.path() / "project.json";
  // The old contents are longer than the new, so a write that only overwrote the start would leave
  // a tail behind.
  writeFile(project, "old contents that are longer than the new ones");
  ::chmod(project.c_str(), 0640);
  // The mode 0640 set above must survive the write.
  EXPECT_EQ(call("plugin:fs|write_text_file", {{"path", project.string()}, {"contents", "新的"}}),
            ok(nullptr));
  EXPECT_EQ(call("plugin:fs|read_text_file", {{"path", project.string()}}), ok("新的"));
  struct stat info {};
  ASSERT_EQ(::stat(project.c_str(), &info), 0);
  // Only the permission bits are compared.
  EXPECT_EQ(info.st_mode & 0777, 0640u);

  // Bytes arrive as standard Base64; a new file appears beside no leftover temporary file.
  const fs::path report = home_.path() / "report.pdf";
  // Twelve Base64 characters with two '=' of padding decode to 12 / 4 × 3 − 2 = 7 bytes, including
  // a NUL and a 0xff byte.
  EXPECT_EQ(call("plugin:fs|write_file", {{"path", report.string()}, {"contents", "JVBERi0A/w=="}}),
            ok(nullptr));
  std::ifstream in(report, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes, std::string("%PDF-\0\xff", 7));
  // Home holds project.json and report.pdf only.
  EXPECT_EQ(std::distance(fs::directory_iterator(home_.path()), fs::directory_iterator()), 2);

  // Broken input fails without touching the target.
  for (const char* broken : {"JVBERi0", "JV=BERi0", "JVBE*i0A"})
    EXPECT_EQ(call("plugin:fs|write_file", {{"path", report.string()}, {"contents", broken}}),
              error("invalid base64 contents"))
        << broken;
  // Failures without a fixed message: a missing parent folder, a missing file and missing contents
  // need only answer ok false.
  const auto missingFolder = (home_.path() / "missing" / "file.json").string();
  EXPECT_FALSE(
      call("plugin:fs|write_text_file", {{"path", missingFolder}, {"contents", "x"}})["ok"]);
  EXPECT_FALSE(
      call("plugin:fs|read_text_file", {{"path", (home_.path() / "none").string()}})["ok"]);
  EXPECT_FALSE(
      call("plugin:fs|write_text_file", {{"path", project.string()}})["ok"]);  // no contents
}

TEST_F(ModulesTest, AWriteRunsOffTheMainLoopAndIsAnsweredOnIt) {
  // The held writer keeps the write blocked until release() is called or it times out, so the test
  // can look at the main loop meanwhile.
  HeldWriter held;
  useModules({fsModule(held.writer())});
  // Four MiB of bytes from a generator seeded with 7, the same on every run.
  std::string bytes(4 << 20, '\0');  // a large report
  std::mt19937 random(7);
  for (char& byte : bytes) byte = static_cast<char>(random());
  // g_base64_encode returns a newly allocated string, copied into args and then freed.
  gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  const nlohmann::json args{{"path", (home_.path() / "report.pdf").string()},
                            {"contents", std::string(encoded)}};
  g_free(encoded);

  std::optional<nlohmann::json> answer;
  std::thread::id answeredOn;
  // Sent from the app's own page with the test's token; the callback records the answer and the
  // thread it came on.
  channel_->handle(
      "quorvel://localhost/index.html",
      nlohmann::json{{"command", "plugin:fs|write_file"}, {"args", args}, {"token", kToken}}.dump(),
      [&](std::string text) {
        answer = nlohmann::json::parse(text);
        answeredOn = std::this_thread::get_id();
      });
  EXPECT_FALSE(answer) << "answered before the file was written";

  // A callback of the main loop runs while the write is held, and only then lets it go.
  struct Probe {
    HeldWriter* held;
    bool ranDuringWrite = false;
  } probe{&held};
  // Runs on each main-loop pass: until the writer has started it asks to run again, then notes
  // that it ran and lets the write finish.
  g_idle_add(
      [](gpointer data) -> gboolean {
        auto* probe = static_cast<Probe*>(data);
        if (probe->held->started() == 0) return G_SOURCE_CONTINUE;
        probe->ranDuringWrite = true;
        probe->held->release();
        return G_SOURCE_REMOVE;
      },
      &probe);
  ASSERT_TRUE(spinUntil([&] { return answer.has_value(); }));
  EXPECT_TRUE(probe.ranDuringWrite);
  // The write was let go by the probe, not by the held writer giving up.
  EXPECT_FALSE(held.timedOut());
  EXPECT_EQ(*answer, ok(nullptr));
  // The test thread runs the main loop, so the answer must come on it.
  EXPECT_EQ(answeredOn, std::this_thread::get_id());  // the main loop's
  EXPECT_TRUE(readFile(home_.path() / "report.pdf") == bytes);
  // Only report.pdf, so no temporary remains.
  EXPECT_EQ(std::distance(fs::directory_iterator(home_.path()), fs::directory_iterator()), 1);
}

TEST_F(ModulesTest, WritesLandInOrderAndCanBeAwaitedBeforeTheirAnswers) {
  const fs::path project = home_.path() / "project.json";
  std::optional<nlohmann::json> first, second;
  // Two writes to one file sent back to back, without running the main loop between them.
  send("plugin:fs|write_text_file", {{"path", project.string()}, {"contents", "first"}}, first);
  send("plugin:fs|write_text_file", {{"path", project.string()}, {"contents", "second"}}, second);

  // Both reach the disk without the main loop, as when the window closes; the answers wait for it.
  waitForFileWrites();
  // The second landed last, so writes keep their order.
  EXPECT_EQ(readFile(project), "second");
  // Neither answer arrived yet, since the main loop has not run.
  EXPECT_FALSE(first || second);
  ASSERT_TRUE(spinUntil([&] { return first && second; }));
  EXPECT_EQ(*first, ok(nullptr));
  EXPECT_EQ(*second, ok(nullptr));
}

TEST_F(ModulesTest, TheOpenerOpensOnlyWebMailPhoneAddressesAndPickedFiles) {
  // An upper-case scheme is accepted; https:relative, without a host, is refused.
  const struct {
    const char* url;
    bool allowed;
  } urls[] = {
      {"https://example.com/download?x=1", true},
      {"http://example.com", true},
      {"mailto:someone@example.com", true},
      {"tel:+49123", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"file:///etc/passwd", false},
      {"ftp://example.com/file", false},
      {"javascript:alert(1)", false},
      {"https:relative", false},
      {"not a url", false},
      // Blanks and control characters could make a mail client read a second header or address.
      {"mailto:someone@example.com?subject=a b", false},
      {"mailto:someone@example.com\nbcc:other@example.com", false},
      {"mailto:someone@example.com\r\nbcc:other@example.com", false},
      {"mailto:someone@example.com\tx", false},
      {"mailto:someone@example.com\x01", false},
      {"https://example.com/\x7f", false},
  };
  for (const auto& item : urls) {
    opened_.clear();
    const auto answer = call("plugin:opener|open_url", {{"url", item.url}});
    if (item.allowed) {
      EXPECT_EQ(answer, ok(nullptr)) << item.url;
      // The allowed URL reaches the system unchanged.
      EXPECT_EQ(opened_, std::vector<std::string>{item.url});
    } else {
      EXPECT_EQ(answer, error(std::string("Not allowed to open url ") + item.url));
      EXPECT_TRUE(opened_.empty()) << item.url;
    }
  }

  const fs::path report = outside_.path() / "report.pdf";
  writeFile(report, "%PDF");
  writeFile(home_.path() / "notes.sh", "#!/bin/sh");
  const auto unpicked = (home_.path() / "notes.sh").string();
  opened_.clear();
  // A file is not openable just for being in home: only picked files are.
  EXPECT_EQ(call("plugin:opener|open_path", {{"path", unpicked}}),
            error("Not allowed to open path " + unpicked));
  env_.files.allow(report);
  EXPECT_EQ(call("plugin:opener|open_path", {{"path", report.string()}}), ok(nullptr));
  // A picked path is handed over as a file URI.
  EXPECT_EQ(opened_, std::vector<std::string>{"file://" + report.string()});
}

TEST_F(ModulesTest, OnlyTheAppsOwnPagesMayCallTheHost) {
  writeFile(home_.path() / "project.json", "{}");
  // Pages off the app's scheme, and an empty page, are refused with the ACL message, for a plugin
  // command and a plain one alike.
  for (const char* page :
       {"https://example.com/", "http://127.0.0.1:5173/", "file:///tmp/x.html", ""}) {
    for (const char* command : {"plugin:fs|read_text_file", "http_get_json"})
      EXPECT_EQ(call(command, {{"path", (home_.path() / "project.json").string()}}, page),
                error(std::string("Command ") + command + " not allowed by ACL"))
          << page;
  }
  nlohmann::json answer;
  // Text that is not JSON, even from the app's own page, gets a fixed error answer.
  channel_->handle("quorvel://localhost/", "{not json",
                   [&](std::string text) { answer = nlohmann::json::parse(text); });
  EXPECT_EQ(answer, error("invalid command message"));
}

}  // namespace
}  // namespace quorvel::shell::testing
