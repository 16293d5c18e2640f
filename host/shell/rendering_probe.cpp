#include "shell/rendering_probe.hpp"

#include <unistd.h>

#include <string>

namespace quorvel::shell {

bool hasGpuRenderNode(const std::filesystem::path& driFolder) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(driFolder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0 && ::access(entry.path().c_str(), R_OK | W_OK) == 0)
      return true;
  }
  return false;  // also when the folder is missing or unreadable
}

}  // namespace quorvel::shell
