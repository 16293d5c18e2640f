#include "fs_module.hpp"

#include <glib.h>

#include <filesystem>
#include <string>
#include <utility>

#include "atomic_file.hpp"
#include "worker_pool.hpp"

namespace quorvel::shell {
namespace {

using host::postToMainLoop;
using host::TaskLane;

std::filesystem::path scopedPath(const nlohmann::json& args, const ModuleEnv& env) {
  const std::string text = args.at("path").get<std::string>();
  const std::filesystem::path path(text);
  if (text.empty() || !path.is_absolute() || !env.files.isAllowed || !env.files.isAllowed(path))
    throw CommandError{"forbidden path: " + text};
  // Work on the resolved target, so that a link is followed exactly as the scope check did.
  std::error_code ignored;
  const auto resolved = std::filesystem::weakly_canonical(path, ignored);
  return resolved.empty() ? path : resolved;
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

// One queue for every write of the process: two saves of the same file land in the order the
// page sent them, and start-up can wait for the last one before the process ends.
TaskLane& writeLane() {
  static TaskLane lane;
  return lane;
}

// The path and the contents are read here, on the main loop, where the file scope lives; decoding
// and writing run on the pool, and the answer is posted back to the loop.
void startWrite(const std::string& command, const nlohmann::json& args, const ModuleEnv& env,
                const FileWriter& write, const Reply& reply) {
  auto path = scopedPath(args, env);
  auto contents = args.at("contents").get<std::string>();
  const bool base64 = command == "write_file";
  writeLane().run([command, path = std::move(path), contents = std::move(contents), base64, write,
                   reply]() mutable {
    bool ok = true;
    nlohmann::json value;
    try {
      if (base64) contents = decodeBase64(contents);
      write(path, contents);
    } catch (...) {
      ok = false;
      value = currentErrorText(command);
    }
    postToMainLoop([reply = std::move(reply), ok, value = std::move(value)] { reply(ok, value); });
  });
}

void handleFs(const FileWriter& write, const std::string& command, const nlohmann::json& args,
              ModuleEnv& env, const Reply& reply) {
  if (command == "read_text_file") {
    const auto path = scopedPath(args, env);
    reply(true, validUtf8(readWholeFile(path)));
  } else if (command == "write_text_file" || command == "write_file") {
    startWrite(command, args, env, write, reply);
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
  writeLane().waitUntilIdle();
}

}  // namespace quorvel::shell
