// The page bridge and the command channel, end to end in a real web view.
#include <gtk/gtk.h>

#include "tests/shell/shell_fixture.hpp"

namespace quorvel::shell::testing {
namespace {

// A page with one link for each case the click handling must sort, plus a link that the page
// cancels itself, and a window listener that records whether each click arrived already prevented.
// Unless trapClicks is false, that listener also prevents the click so the web view stays on this
// page.
constexpr const char* kPage = R"(<!doctype html><html><body>
<a id="help" href="https://example.com/topic" target="_blank">help</a>
<a id="mail" href="mailto:someone@example.com">mail</a>
<a id="file" href="file:///etc/passwd" target="_blank">file</a>
<a id="cancelled" href="https://example.com/cancelled" target="_blank">cancelled</a>
<a id="nohref" target="_blank">none</a>
<a id="wrapped" href="tel:+123" target="_blank"><span id="inner">tel</span></a>
<script>
  document.getElementById('cancelled').addEventListener('click', (e) => e.preventDefault());
  // Runs after the link-click script (same phase, added later) and keeps the window on its page.
  window.clicks = [];
  window.addEventListener('click', (e) => {
    window.clicks.push(e.defaultPrevented);
    if (window.trapClicks !== false) e.preventDefault();
  });
</script></body></html>)";

class BridgeTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // The page is put in assets_ before openWindow so it exists when the window loads index.html.
    assets_["/index.html"] = kPage;
    openWindow(home_.path());
  }
};

TEST_F(BridgeTest, MarkerAndBridgeArePresentBeforeThePageRuns) {
  // kPage defines neither global, so both must come from the shell itself.
  EXPECT_EQ(
      runInPage("return [window.__QUORVEL_DESKTOP__, typeof window.__QUORVEL_BRIDGE__.invoke]"),
      nlohmann::json({true, "function"}));
}

TEST_F(BridgeTest, AppCommandRoundTripsValuesAndRejectsWithTheRawErrorText) {
  // Values cross the bridge as JSON both ways: an array holding a number, a non-ASCII string and
  // null comes back unchanged.
  EXPECT_EQ(runInPage("return window.__QUORVEL_BRIDGE__.invoke('echo', {a: [1, 'é', null]})"),
            nlohmann::json({{"a", {1, "é", nullptr}}}));
  // Makes the next echo fail; the rejection must be that bare string, not an Error, as the
  // expected ["string", false, ...] shows.
  nextEchoError_ = "NETWORK_TIMEOUT";
  EXPECT_EQ(
      runInPage("try { await window.__QUORVEL_BRIDGE__.invoke('echo', {}); return 'resolved'; }"
                " catch (e) { return [typeof e, e instanceof Error, e]; }"),
      nlohmann::json({"string", false, "NETWORK_TIMEOUT"}));
}

TEST_F(BridgeTest, RefusedAndUnknownCommandsRejectWithTheirTexts) {
  // Each expected text is compared verbatim, so any change to the channel's wording must be
  // mirrored here.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plugin:dialog|confirm", "Command plugin:dialog|confirm not allowed by ACL"},
      {"plugin:log|log", "Command plugin:log|log not allowed by ACL"},
      {"http_nothing", "Command http_nothing not found"},
  };
  // A rejection comes back from runInPage as an object with its text under "thrown", which is the
  // form each case expects.
  for (const auto& [key, text] : cases)
    EXPECT_EQ(runInPage("return window.__QUORVEL_BRIDGE__.invoke('" + key + "', {})"),
              nlohmann::json({{"thrown", text}}))
        << key;
  // A granted key that no module answers.
  granted_.insert("plugin:fs|remove");
  // Once granted, this key gets past the refusal and fails as not found instead, so the grant
  // check runs before the module lookup.
  EXPECT_EQ(runInPage("return window.__QUORVEL_BRIDGE__.invoke('plugin:fs|remove', {})"),
            nlohmann::json({{"thrown", "Command plugin:fs|remove not found"}}));
  // window.confirm goes through the same command key and so meets the same refusal.
  EXPECT_EQ(runInPage("return window.confirm('sure?')"),
            nlohmann::json({{"thrown", "Command plugin:dialog|confirm not allowed by ACL"}}));
}

TEST_F(BridgeTest, AnswersAreDataAndNeverRunAsCode) {
  // Mixes a quote that would close a script string, a line separator and a closing script tag; if
  // any answer were pasted into code, __pwned would be set.
  const std::string hostile =
      "\"); window.__pwned = 1; (\"\\u2028</script><script>window.__pwned = 2</script>";
  const auto answer = runInPage("const v = await window.__QUORVEL_BRIDGE__.invoke('echo', {text: " +
                                nlohmann::json(hostile).dump() +
                                ", code: '(() => { window.__pwned = 3 })()'});"
                                " return [v.text, typeof v.code, window.__pwned === undefined];");
  // The text must round-trip unchanged, the code field must stay a string, and __pwned must still
  // be undefined.
  EXPECT_EQ(answer, nlohmann::json({hostile, "string", true}));
  // The error path gets the same check: a rejection text built to break out of a quoted string.
  nextEchoError_ = "'); window.__pwned = 4; ('";
  EXPECT_EQ(runInPage("try { await window.__QUORVEL_BRIDGE__.invoke('echo', {}); } catch (e) {}"
                      " return window.__pwned === undefined;"),
            true);
}

TEST_F(BridgeTest, AlertReturnsAtOnceAndNeverThrows) {
  // alert with no argument, with null, and with an object whose toString throws must each return
  // without throwing; "after" is pushed only if every call came back.
  const auto answer = runInPage(
      "const order = []; alert('saved'); order.push('after');"
      " alert(); alert(null); alert({ toString() { throw new Error('no'); } });"
      " return order;");
  EXPECT_EQ(answer, nlohmann::json({"after"}));
  // The native box with the text shows up while the page goes on.
  auto boxTexts = [] {
    std::vector<std::string> texts;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next)
      if (GTK_IS_MESSAGE_DIALOG(item->data)) {
        gchar* text = nullptr;
        g_object_get(item->data, "text", &text, nullptr);
        texts.emplace_back(text ? text : "");
        g_free(text);
      }
    g_list_free(windows);
    return texts;
  };
  // One box per alert call; they show up later than the calls, so the main loop is spun until all
  // four are on screen.
  ASSERT_TRUE(spinUntil([&] { return boxTexts().size() == 4; }));
  auto texts = boxTexts();
  // Sorted so the check does not depend on the order in which the toplevels are listed.
  std::sort(texts.begin(), texts.end());
  // No argument and the throwing object both give an empty text, and null gives "null".
  EXPECT_EQ(texts, (std::vector<std::string>{"", "", "null", "saved"}));
}

TEST_F(BridgeTest, LinkClicksAreHandedToTheSystemOnlyInTheirCases) {
  struct Case {
    const char* link;
    const char* init;
    bool handed;
  };
  // Each case gives a link id, extra MouseEvent fields, and whether the click must reach the
  // system opener.
  const Case cases[] = {
      {"help", "{}", true},                // target _blank, web address
      {"inner", "{}", true},               // a click inside the link's content
      {"help", "{metaKey: true}", false},  // Command held: left to the web view
      {"help", "{altKey: true}", false},   // Option held
      {"help", "{button: 1}", false},      // not the primary button
      {"mail", "{}", false},               // same-window link, plain click
      {"mail", "{ctrlKey: true}", true},   // ... with Ctrl
      {"mail", "{shiftKey: true}", true},  // ... with Shift
      {"cancelled", "{}", false},          // the page's own handler cancelled it
      {"file", "{}", false},               // not one of the four protocols
      {"nohref", "{}", false},             // no address
  };
  // The address each handed case must pass on; "inner" yields the tel: address of the link
  // wrapping it.
  const std::map<std::string, std::string> urls = {{"help", "https://example.com/topic"},
                                                   {"inner", "tel:+123"},
                                                   {"mail", "mailto:someone@example.com"}};
  for (const Case& item : cases) {
    opened_.clear();
    // Returns window.clicks[0], whether the click had already been prevented when it reached the
    // window listener.
    const auto prevented = runInPage(
        std::string("window.clicks = []; document.getElementById('") + item.link +
        "').dispatchEvent(new MouseEvent('click', Object.assign({bubbles: true, cancelable: true, "
        "composed: true}, " +
        item.init +
        ")));"
        // One more round trip: the opener call, if any, was posted before it.
        " await window.__QUORVEL_BRIDGE__.invoke('echo', {}); return window.clicks[0];");
    const std::string label = std::string(item.link) + " " + item.init;
    // A handed click must be opened with its address and also prevented, so the web view does not
    // follow it as well.
    if (item.handed) {
      EXPECT_EQ(opened_, std::vector<std::string>{urls.at(item.link)}) << label;
      EXPECT_EQ(prevented, true) << label;
    } else {
      EXPECT_TRUE(opened_.empty()) << label;
      // Otherwise the click arrives unprevented, except for the cancelled link, whose own handler
      // called preventDefault.
      EXPECT_EQ(prevented, item.link == std::string("cancelled")) << label;
    }
  }
}

TEST_F(BridgeTest, WindowTitleIsSetByThePage) {
  // The command answers null, and the GTK window title then matches, Chinese characters included.
  EXPECT_EQ(runInPage("return window.__QUORVEL_BRIDGE__.invoke('plugin:window|set_title', "
                      "{title: 'Quorvel 计算器'})"),
            nullptr);
  EXPECT_STREQ(gtk_window_get_title(shell_->window()), "Quorvel 计算器");
}

TEST_F(BridgeTest, TheWindowStaysOnItsOwnScheme) {
  // A blank-target link the script leaves alone (Command held) reaches the web view, which
  // hands it to the system instead of opening a window; scripted windows are refused.
  opened_.clear();
  // trapClicks is turned off so the later click reaches the web view; window.open must give null
  // because no second window is made.
  EXPECT_EQ(runInPage("window.trapClicks = false;"
                      " return window.open('https://example.com/popup') === null"),
            true);
  // With metaKey held, the script leaves this link alone, so the address below reaches the opener
  // through the web view's own handling.
  runInPage(
      "const a = document.createElement('a'); a.href = 'https://example.com/meta';"
      " a.target = '_blank'; document.body.append(a);"
      " a.dispatchEvent(new MouseEvent('click', {bubbles: true, cancelable: true, metaKey: true}));"
      " return null;");
  // The hand-off arrives later than the click, so the main loop is spun until the address shows
  // up.
  ASSERT_TRUE(spinUntil([&] { return !opened_.empty(); }));
  EXPECT_EQ(opened_, std::vector<std::string>{"https://example.com/meta"});
  EXPECT_EQ(std::string(webkit_web_view_get_uri(shell_->view())), "quorvel://localhost/index.html");

  // A blank document is no page of the application either.
  for (const char* leave : {"location.href = 'about:blank'", "location.replace('about:blank')"}) {
    runInPage(std::string(leave) + "; return null;");
    // Runs the main loop for a while so a navigation, had it been allowed, would already show in
    // the URI.
    for (int i = 0; i < 100; ++i) g_main_context_iteration(nullptr, FALSE);
    EXPECT_EQ(std::string(webkit_web_view_get_uri(shell_->view())),
              "quorvel://localhost/index.html")
        << leave;
    // The bridge is still there, so the page was not swapped for a blank document.
    EXPECT_EQ(runInPage("return typeof window.__QUORVEL_BRIDGE__"), "object") << leave;
  }
}

}  // namespace
}  // namespace quorvel::shell::testing

namespace quorvel::shell::testing {
namespace {

// Gives the visible file chooser among the toplevels, or null; with several, the last one listed
// wins.
GtkFileChooser* openChooser() {
  GtkFileChooser* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item; item = item->next)
    if (GTK_IS_FILE_CHOOSER_DIALOG(item->data) && gtk_widget_get_visible(GTK_WIDGET(item->data)))
      found = GTK_FILE_CHOOSER(item->data);
  g_list_free(windows);
  return found;
}

TEST_F(BridgeTest, APathChosenInTheSaveDialogMayBeWrittenForTheRestOfTheRun) {
  TempFolder outside;
  // The file sits in a fresh folder of its own, so the neighbour checked at the end shares the
  // folder but was never chosen.
  const std::string target = (outside.path() / "chain.json").string();
  // The page waits for the choice; the test plays the user.
  webkit_web_view_evaluate_javascript(
      shell_->view(),
      "window.choice = window.__QUORVEL_BRIDGE__.invoke('plugin:dialog|save', {title: 'Save',"
      " defaultPath: 'chain.json', filters: [{name: 'Project', extensions: ['json']}]});",
      -1, nullptr, nullptr, nullptr, nullptr, nullptr);
  GtkFileChooser* chooser = nullptr;
  ASSERT_TRUE(spinUntil([&] { return (chooser = openChooser()) != nullptr; }));
  // defaultPath becomes the suggested name, and the dialog asks before overwriting.
  EXPECT_STREQ(gtk_file_chooser_get_current_name(chooser), "chain.json");
  EXPECT_TRUE(gtk_file_chooser_get_do_overwrite_confirmation(chooser));
  gtk_file_chooser_set_filename(chooser, target.c_str());
  // Lets the chooser take in the new filename before the accept button is pressed.
  for (int i = 0; i < 100; ++i) g_main_context_iteration(nullptr, FALSE);
  // Pressed like the user does: the chooser checks the name before it answers.
  gtk_button_clicked(
      GTK_BUTTON(gtk_dialog_get_widget_for_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT)));

  // The dialog closing means the choice has been answered, so window.choice now holds the path.
  ASSERT_TRUE(spinUntil([&] { return openChooser() == nullptr; }));
  EXPECT_EQ(runInPage("return window.choice"), target);
  // The chosen path may now be written and opened, and both calls answer null.
  EXPECT_EQ(
      runInPage("return window.__QUORVEL_BRIDGE__.invoke('plugin:fs|write_text_file', {path: " +
                nlohmann::json(target).dump() + ", contents: '{}'})"),
      nullptr);
  EXPECT_EQ(runInPage("return window.__QUORVEL_BRIDGE__.invoke('plugin:opener|open_path', {path: " +
                      nlohmann::json(target).dump() + "})"),
            nullptr);
  const std::string neighbour = (outside.path() / "other.json").string();
  // A sibling in the same folder stays refused: the choice opens only the chosen file, not its
  // folder.
  EXPECT_EQ(
      runInPage("return window.__QUORVEL_BRIDGE__.invoke('plugin:fs|write_text_file', {path: " +
                nlohmann::json(neighbour).dump() + ", contents: '{}'})"),
      nlohmann::json({{"thrown", "forbidden path: " + neighbour}}));
}

TEST_F(BridgeTest, DismissingTheOpenDialogAnswersNull) {
  webkit_web_view_evaluate_javascript(
      shell_->view(), "window.choice = window.__QUORVEL_BRIDGE__.invoke('plugin:dialog|open', {});",
      -1, nullptr, nullptr, nullptr, nullptr, nullptr);
  GtkFileChooser* chooser = nullptr;
  ASSERT_TRUE(spinUntil([&] { return (chooser = openChooser()) != nullptr; }));
  // Cancelling resolves the pending open call with null rather than rejecting it.
  gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
  EXPECT_EQ(runInPage("return window.choice"), nullptr);
}

}  // namespace
}  // namespace quorvel::shell::testing
