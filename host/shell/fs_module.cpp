#include "shell/fs_module.hpp"

#include <glib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "http/pool/worker_pool.hpp"
#include "shell/atomic_file.hpp"
#include "shell/page_path.hpp"

namespace quorvel::shell {
namespace {

using host::postToMainLoop;
using host::TaskLane;

// The resolved path the scope allows; the command uses exactly that path, never the page's text
// again, and opens it without following links.
std::filesystem::path scopedPath(const std::string& text, const FileAccess& files) {
  const std::optional<std::filesystem::path> path = pathFromPage(text);
  std::optional<std::filesystem::path> allowed;
  if (path && files.allowedTarget) allowed = files.allowedTarget(*path);
  if (!allowed) throw CommandError{"forbidden path: " + text};
  return *allowed;
}

bool isStandardBase64(std::string_view text) {
  if (text.size() % 4 != 0) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '=') {
      if (i + 2 < text.size()) return false;  // padding only in the last two places
    } else if (!(g_ascii_isalnum(c) || c == '+' || c == '/') || (i > 0 && text[i - 1] == '=')) {
      return false;
    }
  }
  return true;
}

std::string decodeBase64(const std::string& text) {
  if (!isStandardBase64(text)) throw CommandError{"invalid base64 contents"};
  gsize length = 0;
  guchar* bytes = g_base64_decode(text.c_str(), &length);
  std::string decoded(reinterpret_cast<const char*>(bytes), length);
  g_free(bytes);
  return decoded;
}

std::string validUtf8(const std::string& bytes) {
  if (g_utf8_validate(bytes.data(), static_cast<gssize>(bytes.size()), nullptr)) return bytes;
  gchar* fixed = g_utf8_make_valid(bytes.data(), static_cast<gssize>(bytes.size()));
  std::string text(fixed);
  g_free(fixed);
  return text;
}

// One queue for every file command of the process: two saves of the same file land in the order
// the page sent them, a read sees the writes before it, and start-up can wait for the last write
// before the process ends.
TaskLane& fileLane() {
  static TaskLane lane;
  return lane;
}

// The arguments are decoded here, on the main loop; the scope check, the file work and the
// decoding of the contents run on the pool, and the answer is posted back to the loop.
void startFileCommand(const std::string& command, const nlohmann::json& args, const ModuleEnv& env,
                      const FileWriter& write, const Reply& reply) {
  std::string text = args.at("path").get<std::string>();
  const bool reading = command == "read_text_file";
  std::string contents = reading ? std::string() : args.at("contents").get<std::string>();
  fileLane().run([command, text = std::move(text), contents = std::move(contents), reading,
                  files = env.files, write, reply]() mutable {
    bool ok = true;
    nlohmann::json value;
    try {
      const std::filesystem::path path = scopedPath(text, files);
      if (reading) {
        value = validUtf8(readRegularFile(path, kMaxReadBytes));
      } else {
        if (command == "write_file") contents = decodeBase64(contents);
        write(path, contents);
      }
    } catch (...) {
      ok = false;
      value = currentErrorText(command);
    }
    postToMainLoop([reply = std::move(reply), ok, value = std::move(value)] { reply(ok, value); });
  });
}

void handleFs(const FileWriter& write, const std::string& command, const nlohmann::json& args,
              ModuleEnv& env, const Reply& reply) {
  if (command == "read_text_file" || command == "write_text_file" || command == "write_file") {
    startFileCommand(command, args, env, write, reply);
  } else {
    throw unknownCommand("fs", command);
  }
}

}  // namespace

Module fsModule(FileWriter write) {
  return Module{"fs", "",
                [write = std::move(write)](const std::string& command, const nlohmann::json& args,
                                           ModuleEnv& env, const Reply& reply) {
                  handleFs(write, command, args, env, reply);
                }};
}

void waitForFileWrites() {
  fileLane().waitUntilIdle();
}

}  // namespace quorvel::shell
