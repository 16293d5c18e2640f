#include "shell/rendering_probe.hpp"

#include <glib.h>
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

void skipOpenGlWithoutGpu(const std::filesystem::path& driFolder) {
  if (hasGpuRenderNode(driFolder)) return;
  g_setenv("GDK_GL", "disable", FALSE);
  // The web view then hands its drawings over in shared memory instead of as GPU buffers.
  g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
}

}  // namespace quorvel::shell
