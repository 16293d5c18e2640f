// The real executable under Xvfb: it opens its window on the embedded page, keeps its website
// data in the user's data folder across runs, and exits with 0 when the window is closed.
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

// Xlib last: its macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

namespace fs = std::filesystem;

// A safety net against a hang, not a measure.
bool waitFor(const std::function<bool()>& done) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// The mapped top-level window of the program, found by its class and title.
Window findHostWindow(Display* display, const std::string& title) {
  Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    XClassHint hint{};
    XWindowAttributes attributes{};
    char* name = nullptr;
    if (XGetClassHint(display, children[i], &hint)) {
      const bool ours = hint.res_name && std::string(hint.res_name) == "quorvel";
      if (ours && XGetWindowAttributes(display, children[i], &attributes) &&
          attributes.map_state == IsViewable && XFetchName(display, children[i], &name) && name &&
          title == name)
        found = children[i];
      if (name) XFree(name);
      XFree(hint.res_name);
      XFree(hint.res_class);
    }
  }
  if (children) XFree(children);
  return found;
}

void askToClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

class ExecutableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quorvel-home-XXXXXX").string();
    home_ = ::mkdtemp(pattern.data());
    display_ = XOpenDisplay(nullptr);
    ASSERT_NE(display_, nullptr) << "run under xvfb-run";
    // Other windows (WebKit's helpers among them) may vanish between listing and reading them;
    // Xlib's default handler would end the test process for that.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  void TearDown() override {
    if (display_) XCloseDisplay(display_);
    fs::remove_all(home_);
  }

  /// Starts the program in the temporary home, waits for its window, closes it and returns
  /// the exit status.
  int runOnce() {
    gchar** environment = g_get_environ();
    environment = g_environ_setenv(environment, "HOME", home_.c_str(), TRUE);
    environment = g_environ_setenv(environment, "XDG_DATA_HOME", (home_ / "data").c_str(), TRUE);
    environment = g_environ_setenv(environment, "XDG_CACHE_HOME", (home_ / "cache").c_str(), TRUE);
    environment =
        g_environ_setenv(environment, "XDG_CONFIG_HOME", (home_ / "config").c_str(), TRUE);
    gchar* argv[] = {const_cast<gchar*>(QUORVEL_EXECUTABLE), nullptr};
    GPid pid = 0;
    GError* error = nullptr;
    const bool started = g_spawn_async(nullptr, argv, environment, G_SPAWN_DO_NOT_REAP_CHILD,
                                       nullptr, nullptr, &pid, &error);
    g_strfreev(environment);
    EXPECT_TRUE(started) << (error ? error->message : "");
    if (!started) return -1;

    Window window = 0;
    EXPECT_TRUE(
        waitFor([&] { return (window = findHostWindow(display_, "Quorvel Calculator")) != 0; }));
    XWindowAttributes attributes{};
    if (window && XGetWindowAttributes(display_, window, &attributes)) {
      EXPECT_EQ(attributes.width, 800);
      EXPECT_EQ(attributes.height, 600);
    }
    // The page is loaded from the embedded table once WebKit made the site's storage.
    EXPECT_TRUE(waitFor([&] { return fs::exists(dataFolder()); }));
    if (window) askToClose(display_, window);
    int status = -1;
    EXPECT_TRUE(waitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }));
    g_spawn_close_pid(pid);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path dataFolder() const { return home_ / "data" / "com.quorvel.desktop"; }

  fs::path home_;
  Display* display_ = nullptr;
};

TEST_F(ExecutableTest, OpensItsWindowAndExitsCleanlyTwiceOnTheSameData) {
  EXPECT_EQ(runOnce(), 0);
  ASSERT_TRUE(fs::is_directory(dataFolder()));
  // A marker in the website data survives the next run: the host never clears it.
  const fs::path marker = dataFolder() / "storage" / "kept-by-test";
  fs::create_directories(marker.parent_path());
  { std::ofstream(marker) << "kept"; }
  EXPECT_EQ(runOnce(), 0);
  EXPECT_TRUE(fs::exists(marker));
  // The host writes nothing into the home folder itself.
  for (const auto& entry : fs::directory_iterator(home_))
    EXPECT_TRUE(entry.path().filename() == "data" || entry.path().filename() == "cache" ||
                entry.path().filename() == "config")
        << entry.path();
}

}  // namespace
