/*
 * Turns the page's path text into an absolute path, refusing empty text, NUL bytes and relative
 * paths.
 */
#include "shell/page_path.hpp"

namespace quorvel::shell {

std::optional<std::filesystem::path> pathFromPage(std::string_view text) {
  if (text.empty() || text.find('\0') != std::string_view::npos) return std::nullopt;
  std::filesystem::path path(text);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

}  // namespace quorvel::shell
