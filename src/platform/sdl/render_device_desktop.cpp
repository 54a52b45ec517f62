// On the desktop SDL reports a lost device itself, and a renderer is made
// anew without touching the window's input.
#include "platform/sdl/render_device.h"

namespace dd::sdl {

void watchRenderDevice() {}

void remakingRenderer(const std::function<void()>& remake) {
  remake();
}

}  // namespace dd::sdl
