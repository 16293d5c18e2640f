/*
 * Whole-file helpers for the generator. A file that cannot be opened gives nothing, and a failed
 * read throws. Writes go to a sibling ".partial" file that is then renamed over the target.
 */
#include "tools/files.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quorvel::host::tools {

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::move(bytes).str();
}

void replaceFile(const std::filesystem::path& target, std::string_view bytes) {
  // For example "table.cpp" is written first as "table.cpp.partial".
  const std::filesystem::path partial = target.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
  }
  // The rename replaces an existing target in one step, so readers see the old file or the new
  // one, never part of it.
  std::filesystem::rename(partial, target);
}

}  // namespace quorvel::host::tools
