/*
 * Builds a make rule whose prerequisites are a folder and every folder and regular file below it,
 * each path escaped so it stays one make word.
 */
#include "tools/asset_dependencies.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace quorvel::host::tools {
namespace {

// A path as one word of a make rule: spaces and '#' behind a backslash, '$' doubled.
std::string makeWord(const std::filesystem::path& path) {
  std::string word;
  for (const char c : path.string()) {
    if (c == ' ' || c == '#') word += '\\';
    if (c == '$') word += '$';
    word += c;
  }
  return word;
}

}  // namespace

std::string folderDependencyFile(const std::filesystem::path& target,
                                 const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  if (!fs::is_directory(root)) throw std::runtime_error("not a folder: " + root.string());
  std::vector<fs::path> read = {root};
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_directory() || entry.is_regular_file()) read.push_back(entry.path());
  }
  // Sorting from the second entry keeps the root first and makes the same tree give the same text
  // whatever order the directory walk returns.
  std::sort(read.begin() + 1, read.end());

  std::string text = makeWord(target) + ":";
  for (const fs::path& path : read) text += " \\\n  " + makeWord(path);
  return text + "\n";
}

}  // namespace quorvel::host::tools
