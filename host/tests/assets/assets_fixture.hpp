#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace quorvel::host::testing {

// A page build output in a temporary folder, removed with the fixture.
class AssetFolder {
 public:
  explicit AssetFolder(const std::vector<std::pair<std::string, std::string>>& files) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-assets-XXXXXX");
    root_ = ::mkdtemp(pattern.data());
    for (const auto& [relative, bytes] : files) {
      const std::filesystem::path file = root_ / relative;
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file, std::ios::binary) << bytes;
    }
  }
  ~AssetFolder() { std::filesystem::remove_all(root_); }
  AssetFolder(const AssetFolder&) = delete;
  AssetFolder& operator=(const AssetFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// Bytes that are not text: every byte value, twice.
inline std::string allByteValues() {
  std::string bytes;
  for (int round = 0; round < 2; ++round) {
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  }
  return bytes;
}

}  // namespace quorvel::host::testing
