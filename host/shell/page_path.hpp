#pragma once
// Paths as the page sends them to the modules.
#include <filesystem>
#include <optional>
#include <string_view>

namespace quorvel::shell {

/// The path that the page's text names: nothing when the text is empty, relative or holds a NUL
/// byte. The system reads a path up to its first NUL, so "a.json\0/../b" would name a.json
/// while every check saw the text after it too.
std::optional<std::filesystem::path> pathFromPage(std::string_view text);

}  // namespace quorvel::shell
