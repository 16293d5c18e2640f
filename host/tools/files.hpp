#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::host::tools {

// The bytes of a file, or nothing when it cannot be opened. Throws std::runtime_error when it
// opens but cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Writes `bytes` beside `target` and renames the file over it, so an interrupted build never
// leaves half a file. Throws std::runtime_error when the file cannot be written.
void replaceFile(const std::filesystem::path& target, std::string_view bytes);

}  // namespace quorvel::host::tools
