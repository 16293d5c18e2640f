#pragma once
// A command channel over the fs and opener modules, driven from the test without a window.
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "context/permission_grant.hpp"
#include "shell/command_channel.hpp"
#include "shell/fs_module.hpp"
#include "shell/opener_module.hpp"
#include "tests/shell/shell_fixture.hpp"

namespace quorvel::shell::testing {

namespace fs = std::filesystem;

class ModulesTest : public ::testing::Test {
 protected:
  static constexpr const char* kToken = "0123abcd";

  void SetUp() override {
    scope_.home = home_.path();
    env_.files = scope_.access();
    env_.urlRefusal = [grant = host::buildPageGrant()](std::string_view url) {
      return grant.openUrlRefusal(url);
    };
    env_.launch = [this](const std::string& uri) -> std::optional<std::string> {
      opened_.push_back(uri);
      return std::nullopt;
    };
    useModules({fsModule(), openerModule()});
  }

  void useModules(std::vector<Module> modules) {
    channel_ = std::make_unique<CommandChannel>(
        std::move(modules), [](std::string_view) { return std::nullopt; },
        [](const std::string&, const nlohmann::json&, Reply) { return false; }, env_, kToken);
  }

  /// Sends one command as the bridge of the app's own page does; `answer` receives the parsed
  /// answer.
  void send(const std::string& command, const nlohmann::json& args,
            std::optional<nlohmann::json>& answer,
            const std::string& page = "quorvel://localhost/index.html") {
    channel_->handle(page,
                     nlohmann::json{{"command", command}, {"args", args}, {"token", kToken}}.dump(),
                     [&answer](std::string text) { answer = nlohmann::json::parse(text); });
  }

  /// Sends one command, runs the main loop until it is answered and returns the answer.
  nlohmann::json call(const std::string& command, const nlohmann::json& args,
                      const std::string& page = "quorvel://localhost/index.html") {
    std::optional<nlohmann::json> answer;
    send(command, args, answer, page);
    EXPECT_TRUE(spinUntil([&] { return answer.has_value(); })) << command;
    return answer.value_or(nullptr);
  }

  static nlohmann::json ok(const nlohmann::json& value) { return {{"ok", true}, {"value", value}}; }
  static nlohmann::json error(const std::string& text) { return {{"ok", false}, {"error", text}}; }

  TempFolder home_;
  TempFolder outside_;
  TestScope scope_;
  ModuleEnv env_;
  std::vector<std::string> opened_;
  std::unique_ptr<CommandChannel> channel_;
};

inline void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path) << text;
}

inline std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A file writer that holds every write until the test lets it go, then writes for real.
class HeldWriter {
 public:
  FileWriter writer() {
    return [this](const fs::path& path, std::string_view bytes) {
      std::unique_lock lock(mutex_);
      ++started_;
      changed_.notify_all();
      // A safety net against a hang, not a measure: the test releases the write at once.
      if (!changed_.wait_for(lock, std::chrono::seconds(60), [this] { return released_; }))
        timedOut_ = true;
      lock.unlock();
      writeWholeFileAtomically(path, bytes);
    };
  }
  int started() {
    std::lock_guard lock(mutex_);
    return started_;
  }
  void release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  bool timedOut() {
    std::lock_guard lock(mutex_);
    return timedOut_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int started_ = 0;
  bool released_ = false;
  bool timedOut_ = false;
};

}  // namespace quorvel::shell::testing
