/*
 * Picks the software or accelerated renderer: an explicit request decides first, and the machine's
 * graphics device matters only when there is none.
 */
#include "platform/sdl/renderer_choice.h"

#include <filesystem>
#include <system_error>

namespace dd::sdl {

RendererKind chooseRenderer(std::string_view askedFor, bool machineHasGpu) {
  if (askedFor == "software") return RendererKind::Software;
  if (!askedFor.empty()) return RendererKind::Accelerated;
  return machineHasGpu ? RendererKind::Accelerated : RendererKind::Software;
}

bool machineHasGpu() {
#if defined(__linux__)
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
  // If the directory cannot be opened, the error code overload yields an end iterator instead of
  // throwing, so the loop is skipped and the answer is false.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("renderD") || name.starts_with("card")) return true;
  }
  return false;
#else
  return true;
#endif
}

}  // namespace dd::sdl
