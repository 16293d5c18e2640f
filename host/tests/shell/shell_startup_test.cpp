// Start-up pieces: the context thread, the navigation rules, the rendering choice and web
// storage across windows.
#include <pthread.h>

#include <chrono>
#include <fstream>
#include <future>
#include <stdexcept>

#include "shell/navigation_policy.hpp"
#include "shell/rendering_probe.hpp"
#include "src/context_thread.hpp"
#include "tests/shell/shell_fixture.hpp"

namespace quorvel::shell::testing {
namespace {

using host::buildOnContextThread;
using host::kContextThreadStack;

// The builder reports its own stack size and whether it runs on the caller's thread.
TEST(ContextThread, BuildsOnABigStackOffTheCallingThread) {
  const pthread_t caller = pthread_self();
  const auto built = buildOnContextThread<std::pair<size_t, bool>>([caller] {
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    size_t stack = 0;
    pthread_attr_getstacksize(&attributes, &stack);
    pthread_attr_destroy(&attributes);
    return std::make_pair(stack, pthread_equal(caller, pthread_self()) != 0);
  });
  ASSERT_TRUE(built.has_value());
  // The builder ran on a stack of at least kContextThreadStack bytes and on another thread than
  // the caller.
  EXPECT_GE(built->first, kContextThreadStack);
  EXPECT_FALSE(built->second);
}

TEST(ContextThread, AFailingBuilderReportsTwoLinesAndGivesNothing) {
  ::testing::internal::CaptureStderr();
  // The builder throws; the failure must come back as an empty optional, with its reason on
  // stderr.
  const auto built =
      buildOnContextThread<int>([]() -> int { throw std::runtime_error("bad version"); });
  const std::string messages = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(built.has_value());
  // The first line names the thread and the exception's text, the second states the failure once
  // more.
  EXPECT_EQ(messages,
            "thread 'create generated application context' failed: bad version\n"
            "the generated application context failed during creation\n");
}

TEST(NavigationPolicy, TheWindowShowsOnlyItsOwnScheme) {
  using V = NavigationVerdict;
  // Each case gives the URI, whether it asks for a new window, and whether it comes from the
  // user's link click.
  const struct {
    const char* uri;
    bool newWindow;
    bool link;
    V verdict;
  } cases[] = {
      {"quorvel://localhost/index.html", false, false, V::kAllow},
      {"quorvel://localhost/help", false, true, V::kAllow},
      {"about:blank", false, false, V::kRefuse},  // would leave the window blank
      {"about:srcdoc", false, false, V::kAllow},  // a frame's own document
      {"blob:quorvel://localhost/5f0c", false, false, V::kAllow},
      {"quorvel://localhost/index.html", true, false, V::kRefuse},  // never a second window
      {"https://example.com/", false, false, V::kRefuse},           // scripted navigation
      {"https://example.com/", false, true, V::kHandToOpener},      // the user's link click
      {"https://example.com/", true, true, V::kHandToOpener},       // a blank-target link
      {"mailto:a@example.com", true, true, V::kHandToOpener},
      {"https://example.com/", true, false, V::kRefuse},  // window.open
      {"file:///etc/passwd", false, true, V::kRefuse},
      {"blob:https://example.com/5f0c", false, false, V::kRefuse},
      {"data:text/html,<p>x</p>", false, true, V::kRefuse},
      {"about:blank", true, false, V::kRefuse},
  };
  for (const auto& item : cases)
    EXPECT_EQ(decideNavigation({item.uri, item.newWindow, item.link}), item.verdict)
        << item.uri << " newWindow=" << item.newWindow << " link=" << item.link;
}

// Only the renderD128 entry turns the answer true: an absent folder, an empty one, card0 alone and
// a by-path folder all give false.
TEST(RenderingProbe, OnlyARenderNodeCountsAsAGpu) {
  TempFolder dri;
  EXPECT_FALSE(hasGpuRenderNode(dri.path() / "absent"));
  EXPECT_FALSE(hasGpuRenderNode(dri.path()));
  std::ofstream(dri.path() / "card0") << "";  // a display controller alone renders nothing
  std::filesystem::create_directory(dri.path() / "by-path");
  EXPECT_FALSE(hasGpuRenderNode(dri.path()));
  std::ofstream(dri.path() / "renderD128") << "";
  EXPECT_TRUE(hasGpuRenderNode(dri.path()));
}

// A GPU leaves GDK_GL unset; without one it becomes "disable"; a value the user set stays as it
// was.
TEST(RenderingProbe, OpenGlIsSkippedOnlyWithoutAGpuAndNeverAgainstTheUsersChoice) {
  struct Case {
    bool gpu;
    const char* usersChoice;  // GDK_GL as the user set it, or none
    const char* expected;
  };
  for (const Case& item : {Case{true, nullptr, nullptr}, Case{false, nullptr, "disable"},
                           Case{false, "always", "always"}}) {
    TempFolder dri;
    if (item.gpu) std::ofstream(dri.path() / "renderD128") << "";
    // Both variables are cleared before each case so that one case's result cannot leak into the
    // next.
    g_unsetenv("GDK_GL");
    g_unsetenv("WEBKIT_DISABLE_DMABUF_RENDERER");
    // The user's choice is set, overwriting, before the probe runs.
    if (item.usersChoice) g_setenv("GDK_GL", item.usersChoice, TRUE);
    skipOpenGlWithoutGpu(dri.path());
    const char* gdkGl = g_getenv("GDK_GL");
    // An unset variable is compared as the empty string.
    EXPECT_EQ(gdkGl ? std::string(gdkGl) : "", item.expected ? item.expected : "")
        << "gpu=" << item.gpu;
    // The dmabuf renderer is disabled whenever there is no GPU, even when the user set GDK_GL to
    // always.
    EXPECT_EQ(g_getenv("WEBKIT_DISABLE_DMABUF_RENDERER") != nullptr, !item.gpu);
    // Cleared again so that later tests in the same process start without them.
    g_unsetenv("GDK_GL");
    g_unsetenv("WEBKIT_DISABLE_DMABUF_RENDERER");
  }
}

class RenderingTest : public ShellFixture {};

TEST_F(RenderingTest, TheWebViewCompositesOnlyWhereAGpuCanDoIt) {
  assets_["/index.html"] = "<!doctype html><title>drawing</title>";
  TempFolder data;
  openWindow(data.path());
  // The policy is read from the live view's settings after the window opened.
  const auto policy = webkit_settings_get_hardware_acceleration_policy(
      webkit_web_view_get_settings(shell_->view()));
  // hasGpuRenderNode is called here without a folder.
  if (hasGpuRenderNode())
    EXPECT_NE(policy, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  else
    EXPECT_EQ(policy, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  // What the page needs of the engine still works when it paints without compositing.
  EXPECT_EQ(runInPage("const bytes = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0]);"
                      " await WebAssembly.instantiate(bytes);"
                      " document.body.style.transition = 'opacity 50ms';"
                      " document.body.style.opacity = '0.5';"
                      " await new Promise((done) => document.body.addEventListener("
                      "   'transitionend', done, { once: true }));"
                      " return getComputedStyle(document.body).opacity;"),
            "0.5");
}

class StorageTest : public ShellFixture {};

TEST_F(StorageTest, WebStorageSurvivesANewWindowOnTheSameDataFolder) {
  assets_["/index.html"] = "<!doctype html><title>storage</title>";
  TempFolder data;
  // The first window finds nothing stored and returns null, then stores the app's settings.
  openWindow(data.path());
  EXPECT_EQ(
      runInPage("const before = localStorage.getItem('quorvel-app');"
                " localStorage.setItem('quorvel-app', '{\"locale\":\"zh-CN\"}'); return before;"),
      nullptr);
  // Storage must outlive the window, so the second window uses the same data folder but a new
  // view.
  closeWindow();
  openWindow(data.path());
  EXPECT_EQ(runInPage("return localStorage.getItem('quorvel-app')"), "{\"locale\":\"zh-CN\"}");
}

// What the page writes just before it is closed (Ctrl+Q, Ctrl+W, the close button) and as it is
// told so (beforeunload) is on disk when the next window starts.
TEST_F(StorageTest, WhatThePageWritesAsItClosesIsKept) {
  assets_["/index.html"] =
      "<!doctype html><title>closing</title><script>addEventListener('beforeunload', () =>"
      " localStorage.setItem('closing', 'written as told'));</script>";
  TempFolder data;
  openWindow(data.path());
  // This write is made well before closing and must still be on disk for the next window.
  runInPage("localStorage.setItem('quorvel-app', 'written before closing')");
  bool closed = false;
  // The close hook is set before closing, so the flag turns true when the window finishes closing.
  shell_->onClosed([&closed] { closed = true; });
  // Closes the shell as the app itself does; the page's beforeunload must still run and its write
  // must land.
  shell_->close();
  ASSERT_TRUE(spinUntil([&closed] { return closed; }));
  // Drops the shell before a new one opens on the same data.
  closeWindow();
  openWindow(data.path());
  EXPECT_EQ(
      runInPage("return [localStorage.getItem('quorvel-app'), localStorage.getItem('closing')]"),
      nlohmann::json({"written before closing", "written as told"}));
}

// The page holds its web-storage writes while the user types and writes them when it is left,
// so closing the window must let the page know before the view goes.
TEST_F(StorageTest, WhatThePageWritesAsItIsLeftLandsWhenTheUserClosesTheWindow) {
  assets_["/index.html"] =
      "<!doctype html><title>leaving</title><script>"
      "addEventListener('beforeunload', () => localStorage.setItem('left', 'written'));"
      "</script>";
  const struct {
    const char* how;
    // Two ways the user can close: the window manager's close request and the Ctrl+W shortcut.
    void (*close)(GtkWindow*);
  } closings[] = {
      {"the window manager's close", [](GtkWindow* window) { gtk_window_close(window); }},
      {"Ctrl+W",
       [](GtkWindow* window) {
         // Activates whatever accelerator the window's groups bind to Control+W, as a key press
         // would.
         gtk_accel_groups_activate(G_OBJECT(window), GDK_KEY_w, GDK_CONTROL_MASK);
       }},
  };
  for (const auto& closing : closings) {
    // A new data folder per round, so a value found afterwards was written in that round.
    TempFolder data;
    openWindow(data.path());
    bool closed = false;
    shell_->onClosed([&closed] { closed = true; });
    closing.close(shell_->window());
    ASSERT_TRUE(spinUntil([&] { return closed; })) << closing.how;
    closeWindow();
    openWindow(data.path());
    EXPECT_EQ(runInPage("return localStorage.getItem('left')"), "written") << closing.how;
    // Closed at the end of the round so the next one opens a fresh window.
    closeWindow();
  }
}

TEST_F(StorageTest, TheSchemeServesTheTableToFetchAndFallsThroughToNotFound) {
  assets_["/index.html"] = "<!doctype html><title>fetch</title>";
  assets_["/data/manifest.json"] = "{\"version\":\"0.1.0\"}";
  TempFolder data;
  openWindow(data.path());
  // A relative URL resolves against the app's scheme and is answered from assets_.
  EXPECT_EQ(runInPage("return (await fetch('/data/manifest.json')).text()"),
            "{\"version\":\"0.1.0\"}");
  // A path with no asset makes fetch reject, not resolve with an error status.
  EXPECT_EQ(
      runInPage(
          "try { await fetch('/absent.js'); return 'served'; } catch (e) { return 'failed'; }"),
      "failed");
}

TEST_F(StorageTest, FetchSeesTheContentTypeSoWebAssemblyCompilesWhileItStreams) {
  assets_["/index.html"] = "<!doctype html><title>streaming</title>";
  // instantiateStreaming rejects a response whose content type is not application/wasm, so it
  // succeeds only when the scheme passes on contentTypes_.
  assets_["/core.wasm"] = std::string("\0asm\1\0\0\0", 8);
  contentTypes_["/core.wasm"] = "application/wasm";
  TempFolder data;
  openWindow(data.path());
  // Fetched twice: once to read the header, once to stream, as a response body can be read only
  // once.
  EXPECT_EQ(runInPage("const response = await fetch('/core.wasm');"
                      " await WebAssembly.instantiateStreaming(fetch('/core.wasm'));"
                      " return response.headers.get('content-type');"),
            "application/wasm");
}

TEST_F(StorageTest, ASlowAnswerHoldsUpNeitherTheRequestsBehindItNorTheWindow) {
  // The slow asset is answered once the test lets it go (at the latest after 10 s, so that a
  // shell answering one request at a time fails the test rather than hanging it).
  std::promise<void> letGo;
  // A shared_future can be copied into the handler, which a promise cannot.
  std::shared_future<void> released = letGo.get_future().share();
  // serve_ answers every request instead of assets_, and must be callable while an earlier call
  // still waits.
  serve_ = [released](std::string_view path) -> std::optional<SchemeAnswer> {
    if (path == "/slow.txt") {
      // Blocks this request until released, for at most 10 s.
      released.wait_for(std::chrono::seconds(10));
      return SchemeAnswer{"slow", "text/plain"};
    }
    if (path == "/fast.txt") return SchemeAnswer{"fast", "text/plain"};
    // Every other path, the page included, gets the same HTML.
    return SchemeAnswer{"<!doctype html><title>order</title>", "text/html"};
  };
  TempFolder data;
  openWindow(data.path());
  // The slow fetch starts first and gets 100 ms to reach the scheme; the fast one must still
  // finish, and the script return, while slow is held.
  EXPECT_EQ(runInPage("window.order = [];"
                      " const note = (response) => response.text().then((t) => order.push(t));"
                      " window.slow = fetch('/slow.txt').then(note);"
                      " await new Promise((done) => setTimeout(done, 100));"
                      " await fetch('/fast.txt').then(note); return order;"),
            nlohmann::json::array({"fast"}));
  // Lets the slow answer go; the page then sees it after fast.
  letGo.set_value();
  EXPECT_EQ(runInPage("await window.slow; return order;"), nlohmann::json::array({"fast", "slow"}));
}

}  // namespace
}  // namespace quorvel::shell::testing
