#include "fs_module.hpp"

#include <glib.h>

#include <filesystem>
#include <string>

#include "atomic_file.hpp"

namespace quorvel::shell {
namespace {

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

void handleFs(const std::string& command, const nlohmann::json& args, ModuleEnv& env,
              const Reply& reply) {
  if (command == "read_text_file") {
    const auto path = scopedPath(args, env);
    reply(true, validUtf8(readWholeFile(path)));
  } else if (command == "write_text_file") {
    const auto path = scopedPath(args, env);
    writeWholeFileAtomically(path, args.at("contents").get<std::string>());
    reply(true, nullptr);
  } else if (command == "write_file") {
    const auto path = scopedPath(args, env);
    const std::string bytes = decodeBase64(args.at("contents").get<std::string>());
    writeWholeFileAtomically(path, bytes);
    reply(true, nullptr);
  } else {
    throw unknownCommand("fs", command);
  }
}

}  // namespace

Module fsModule() {
  return Module{"fs", "", handleFs};
}

}  // namespace quorvel::shell
