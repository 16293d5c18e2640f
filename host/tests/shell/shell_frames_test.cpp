// Frames inside the application's page cannot reach the host: only the main frame's bridge can.
#include <fstream>

#include "tests/shell/shell_fixture.hpp"

namespace quorvel::shell::testing {
namespace {

// Each frame posts to the raw message handler, as hostile content would, and reports what came
// back to the main page.
std::string frameScript(const std::string& name, const std::string& path) {
  // The three tokens are an empty one, a guess and none at all (JSON.stringify drops an undefined
  // field), so each frame reports an array of three answers; the path goes in through a JSON dump,
  // which makes it a quoted, escaped JavaScript string.
  return "<script>"
         "const report = (r) => parent.postMessage({ from: '" +
         name +
         "', r }, '*');"
         "const h = window.webkit && window.webkit.messageHandlers &&"
         " window.webkit.messageHandlers.quorvel;"
         "if (!h) report('no handler'); else"
         " Promise.all(['', 'guess', undefined].map((token) => h.postMessage(JSON.stringify({"
         " command: 'plugin:fs|read_text_file', args: { path: " +
         nlohmann::json(path).dump() +
         " }, token })))).then((answers) => report(answers.map((t) => JSON.parse(t))),"
         " (e) => report('rejected ' + e));"
         "</script>";
}

class FramesTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // The secret sits inside home, so the main frame's read succeeds and the frames' refusals
    // cannot come from the file scope.
    secret_ = (home_.path() / "secret.json").string();
    std::ofstream(secret_) << "secret";
    // The attribute takes the frame's document as HTML-escaped text.
    std::string attribute;
    // Escaping &, " and < is enough for a double-quoted attribute; the browser unescapes it back
    // into the script.
    for (const char c : frameScript("srcdoc", secret_)) {
      if (c == '&')
        attribute += "&amp;";
      else if (c == '"')
        attribute += "&quot;";
      else if (c == '<')
        attribute += "&lt;";
      else
        attribute += c;
    }
    // The page files each frame's report under its `from` name; both frames are sandboxed with
    // scripts only, one from srcdoc and one from the app's own scheme.
    assets_["/index.html"] =
        "<!doctype html><html><body><script>window.reports = {};"
        " window.addEventListener('message', (e) => { window.reports[e.data.from] = e.data.r; });"
        "</script>"
        "<iframe sandbox=\"allow-scripts\" srcdoc=\"" +
        attribute +
        "\"></iframe>"
        "<iframe sandbox=\"allow-scripts\" src=\"quorvel://localhost/frame.html\"></iframe>"
        "</body></html>";
    assets_["/frame.html"] = "<!doctype html>" + frameScript("own scheme", secret_);
    openWindow(home_.path());
  }
  std::string secret_;
};

TEST_F(FramesTest, SandboxedFramesAreRefusedWhileTheMainFrameIsServed) {
  // Polls every 20 ms until both frames have reported.
  const auto reports = runInPage(
      "while (Object.keys(window.reports).length < 2) await new Promise((r) => setTimeout(r, 20));"
      " return window.reports;");
  const nlohmann::json refused = {{"ok", false},
                                  {"error", "Command plugin:fs|read_text_file not allowed by ACL"}};
  // Every one of the three tokens must be refused with the ACL message, in both frames.
  for (const char* frame : {"srcdoc", "own scheme"})
    EXPECT_EQ(reports.value(frame, nlohmann::json()), nlohmann::json({refused, refused, refused}))
        << frame << ": " << reports.dump();
  EXPECT_EQ(
      runInPage("return window.__QUORVEL_BRIDGE__.invoke('plugin:fs|read_text_file', {path: " +
                nlohmann::json(secret_).dump() + "})"),
      "secret");
}

}  // namespace
}  // namespace quorvel::shell::testing
