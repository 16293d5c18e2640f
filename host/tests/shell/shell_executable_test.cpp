// The real executable under Xvfb: it opens its window on the embedded page, draws the workbench,
// keeps its website data in the user's data folder across runs, and exits with 0 when the window
// is closed or the program is told to stop.
#include <glib.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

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

// Grey levels of a window's pixels, row by row.
struct Snapshot {
  int width = 0, height = 0;
  std::vector<int> grey;
  int at(int x, int y) const { return grey[static_cast<std::size_t>(y * width + x)]; }
};

Snapshot snapshotOf(Display* display, Window window) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, window, &attributes)) return {};
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) return {};
  Snapshot snapshot{attributes.width, attributes.height, {}};
  snapshot.grey.reserve(static_cast<std::size_t>(attributes.width * attributes.height));
  for (int y = 0; y < attributes.height; ++y)
    for (int x = 0; x < attributes.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      const int red = static_cast<int>((pixel & image->red_mask) >> 16);
      const int green = static_cast<int>((pixel & image->green_mask) >> 8);
      const int blue = static_cast<int>(pixel & image->blue_mask);
      snapshot.grey.push_back((red * 299 + green * 587 + blue * 114) / 1000);
    }
  XDestroyImage(image);
  return snapshot;
}

// A rule `width` px wide from below the menu strip to the bottom, lighter on both sides except
// where a panel's own horizontal lines meet it.
bool isVerticalRule(const Snapshot& s, int x, int width = 1) {
  int rows = 0, lightBeside = 0;
  for (int y = 60; y < s.height - 10; ++y, ++rows) {
    for (int column = x; column < x + width; ++column)
      if (s.at(column, y) > 240) return false;
    lightBeside += s.at(x - 1, y) >= 244 && s.at(x + width, y) >= 244 ? 1 : 0;
  }
  return lightBeside * 10 >= rows * 9;
}

bool hasDarkPixel(const Snapshot& s, int left, int top, int right, int bottom) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (s.at(x, y) < 128) return true;
  return false;
}

// The light workbench: menu titles on the left and the layout toolbar on the right of the strip,
// the activity bar's icons and edge, and the two separators of the three panels (the results
// panel draws its own left border beside its separator, so that one is 2 px wide).
bool showsWorkbench(const Snapshot& s) {
  if (s.width < 400 || s.height < 300) return false;
  int separators = 0;
  for (int x = 49; x < s.width - 2; ++x)
    separators += isVerticalRule(s, x) || isVerticalRule(s, x, 2) ? 1 : 0;
  return hasDarkPixel(s, 8, 8, 120, 28) && hasDarkPixel(s, s.width - 140, 8, s.width, 28) &&
         hasDarkPixel(s, 8, 44, 40, 124) && isVerticalRule(s, 47) && separators == 2;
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

  /// Starts the program in the temporary home, waits for its window, runs `whileOpen` on it,
  /// closes it with `close` (by default as the window manager does) and returns the exit status.
  int runOnce(const std::function<void(Window)>& whileOpen = {},
              const std::function<void(GPid, Window)>& close = {}) {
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
    if (window && whileOpen) whileOpen(window);
    if (close)
      close(pid, window);
    else if (window)
      askToClose(display_, window);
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

// What a logout sends: the window closes as its close button would, and the program ends well.
TEST_F(ExecutableTest, AStopSignalClosesTheWindowAndEndsWithZero) {
  bool drawn = false;
  EXPECT_EQ(runOnce(
                [&](Window window) {
                  // The page is running: the request goes to it.
                  drawn = waitFor([&] { return showsWorkbench(snapshotOf(display_, window)); });
                },
                [](GPid pid, Window) { ::kill(pid, SIGTERM); }),
            0);
  EXPECT_TRUE(drawn);
}

TEST_F(ExecutableTest, DrawsTheWorkbench) {
  bool drawn = false;
  EXPECT_EQ(runOnce([&](Window window) {
              drawn = waitFor([&] { return showsWorkbench(snapshotOf(display_, window)); });
            }),
            0);
  EXPECT_TRUE(drawn);
}

}  // namespace
