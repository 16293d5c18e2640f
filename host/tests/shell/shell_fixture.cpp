/*
 * Provides test support for shell windows. TempFolder creates a unique temporary directory and
 * removes it again. TestScope gives out file-access callbacks that share one FileScope. spinUntil
 * turns the GLib main loop until a condition holds. ShellFixture::SetUp grants a fixed list of
 * commands, and openWindow builds a ShellSetup whose refusal, echo command, page serving and
 * launcher all read the fixture's fields, then waits for the page to finish loading. runInPage and
 * closeWindow work on `shell_`, so runInPage needs an open window.
 */
#include "tests/shell/shell_fixture.hpp"

#include <glib.h>

#include <chrono>

#include "context/permission_grant.hpp"
#include "shell/dialog_module.hpp"
#include "shell/fs_module.hpp"
#include "shell/opener_module.hpp"

namespace quorvel::shell::testing {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-shell-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable buffer; canonical
  // resolves symlinks in the temporary path, so paths compared later match the resolved form.
  path_ = std::filesystem::canonical(::mkdtemp(pattern.data()));
}

TempFolder::~TempFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

FileAccess TestScope::access() {
  // Each call replaces `scope` with a new FileScope. The three callbacks share `held`, so picks
  // made through one are seen by the others, and the scope stays alive after `scope` is replaced.
  scope = std::make_shared<host::FileScope>(home);
  auto held = scope;
  return FileAccess{[held](const std::filesystem::path& path) { return held->allowedTarget(path); },
                    [held](const std::filesystem::path& path) { held->allow(path); },
                    [held](const std::filesystem::path& path) { return held->isPicked(path); }};
}

bool spinUntil(const std::function<bool()>& done) {
  // A safety net against a hang, not a measure: every wait here normally ends in milliseconds.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    // When no event was dispatched, a 1 ms sleep keeps the wait from spinning the processor.
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
  }
  return true;
}

void ShellFixture::SetUp() {
  scope_.home = home_.path();
  // Keys have the form "plugin:module|command"; any other key gets the ACL refusal built in
  // openWindow.
  granted_ = {"plugin:dialog|message",    "plugin:dialog|open",        "plugin:dialog|save",
              "plugin:fs|read_text_file", "plugin:fs|write_text_file", "plugin:fs|write_file",
              "plugin:opener|open_url",   "plugin:opener|open_path",   "plugin:window|set_title"};
}

void ShellFixture::TearDown() {
  // Closes any window a test left open, so the next test starts without one.
  closeWindow();
}

void ShellFixture::openWindow(const std::filesystem::path& dataDirectory, const std::string& page) {
  ShellSetup setup;
  setup.window.title = "Fixture";
  setup.window.page = page;
  // Two windows opened on the same folder share data and cache directories, so the second window
  // sees what the first one stored.
  setup.dataDirectory = dataDirectory / "data";
  setup.cacheDirectory = dataDirectory / "cache";
  setup.modules = {dialogModule(), fsModule(), openerModule()};
  setup.refusal = [this](std::string_view key) -> std::optional<std::string> {
    if (granted_.count(std::string(key))) return std::nullopt;
    return "Command " + std::string(key) + " not allowed by ACL";
  };
  setup.appCommands = [this](const std::string& command, const nlohmann::json& args, Reply reply) {
    if (command != "echo") return false;
    // Answered later on the main loop, as the host's dispatcher does.
    auto* later = new std::function<void()>([this, args, reply] {
      // A null nextEchoError_ echoes the arguments back as success; any other value is returned as
      // the failure.
      if (nextEchoError_.is_null())
        reply(true, args);
      else
        reply(false, nextEchoError_);
    });
    g_idle_add(
        [](gpointer data) {
          auto* call = static_cast<std::function<void()>*>(data);
          (*call)();
          delete call;
          // Removing the source runs the call once, which matches the single delete above.
          return G_SOURCE_REMOVE;
        },
        later);
    return true;
  };
  setup.serve = serve_;
  // A `serve_` set by the test wins; otherwise pages come from `assets_`.
  if (!setup.serve)
    setup.serve = [this](std::string_view path) -> std::optional<SchemeAnswer> {
      auto found = assets_.find(std::string(path));
      if (found == assets_.end()) return std::nullopt;
      const auto type = contentTypes_.find(found->first);
      // A path with no entry in contentTypes_, such as "/index.html", is served as text/html.
      return SchemeAnswer{found->second, type == contentTypes_.end() ? "text/html" : type->second};
    };
  setup.files = scope_.access();
  setup.urlRefusal = [](std::string_view url) {
    return host::buildPageGrant().openUrlRefusal(url);
  };
  setup.launch = [this](const std::string& uri) -> std::optional<std::string> {
    opened_.push_back(uri);
    return std::nullopt;
  };
  shell_ = std::make_unique<ShellWindow>(std::move(setup));
  bool loaded = false;
  g_signal_connect(shell_->view(), "load-changed",
                   G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer flag) {
                     if (event == WEBKIT_LOAD_FINISHED) *static_cast<bool*>(flag) = true;
                   }),
                   &loaded);
  ASSERT_TRUE(spinUntil([&] { return loaded; }));
  // Disconnecting stops the handler from writing to `loaded` after this frame is gone.
  g_signal_handlers_disconnect_by_data(shell_->view(), &loaded);
}

void ShellFixture::closeWindow() {
  shell_.reset();
  // Lets WebKit finish tearing down the view before the next window starts.
  for (int i = 0; i < 50; ++i) g_main_context_iteration(nullptr, FALSE);
}

nlohmann::json ShellFixture::runInPage(const std::string& body) {
  struct Outcome {
    bool done = false;
    nlohmann::json value;
  } outcome;
  // The body runs as an async function body, so it may use await and return. For example, "return
  // 1 + 1" comes back as {"value":2}, and a throw comes back as {"thrown": e}.
  const std::string wrapped = "try { return JSON.stringify({ value: await (async () => {" + body +
                              "})() }); } catch (e) { return JSON.stringify({ thrown: e }); }";
  webkit_web_view_call_async_javascript_function(
      shell_->view(), wrapped.c_str(), -1, nullptr, nullptr, nullptr, nullptr,
      [](GObject* view, GAsyncResult* result, gpointer data) {
        auto* outcome = static_cast<Outcome*>(data);
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_call_async_javascript_function_finish(
            WEBKIT_WEB_VIEW(view), result, &error);
        // A failed call, such as a syntax error in the body, yields its message under
        // "scriptError".
        if (!value) {
          outcome->value = {{"scriptError", error->message}};
          g_error_free(error);
        } else {
          gchar* text = jsc_value_to_string(value);
          auto parsed = nlohmann::json::parse(text, nullptr, false);
          // Parsing without exceptions turns text that is not JSON into a "scriptError" holding
          // that text.
          outcome->value = parsed.is_discarded() ? nlohmann::json{{"scriptError", text}} : parsed;
          g_free(text);
          g_object_unref(value);
        }
        outcome->done = true;
      },
      &outcome);
  EXPECT_TRUE(spinUntil([&] { return outcome.done; }));
  if (outcome.value.contains("thrown")) return {{"thrown", outcome.value["thrown"]}};
  if (outcome.value.contains("scriptError")) return outcome.value;
  // A body that returns nothing stringifies to {}, so this yields null.
  return outcome.value.value("value", nlohmann::json());
}

}  // namespace quorvel::shell::testing
