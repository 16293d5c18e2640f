#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace quorvel::host::tools {

// Compressed files kept in a folder between runs of the generator, each under the hash of its
// bytes and of the compression settings. Compressing the whole page at Brotli's highest quality
// takes about 20 s, and a page rebuilt after an edit changes only a few of its files.
class CompressionCache {
 public:
  // Creates the folder when it does not exist.
  explicit CompressionCache(std::filesystem::path folder);

  // compressAsset(bytes), from the folder when an earlier run stored it.
  std::string compressed(std::string_view bytes);

  // Removes every file of the folder that this run did not ask for, so the folder holds only
  // the current page.
  void removeUnused();

 private:
  std::filesystem::path folder_;
  std::set<std::filesystem::path> used_;
};

}  // namespace quorvel::host::tools
