#pragma once
// Whether the machine has a GPU that the web view could draw with. Without one, WebKit's
// accelerated compositing runs on Mesa's CPU rasteriser (llvmpipe), which costs start-up time
// and memory and buys nothing over drawing straight into the window.
#include <filesystem>

namespace quorvel::shell {

/// True when `driFolder` holds a DRM render node ("renderD…") that this user may open for
/// reading and writing: the device through which Mesa and the vendors' drivers render.
bool hasGpuRenderNode(const std::filesystem::path& driFolder = "/dev/dri");

/// Without a GPU, keeps GTK and the web view's window from setting up OpenGL at start: loading
/// Mesa's CPU rasteriser there costs a few hundred milliseconds before the web view's helper
/// processes are even started, and nothing is drawn with it. Sets the environment that GTK and
/// WebKit read (a value the user set stays), so it runs before gtk_init and before any thread.
void skipOpenGlWithoutGpu(const std::filesystem::path& driFolder = "/dev/dri");

}  // namespace quorvel::shell
