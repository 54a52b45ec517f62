// On the desktop SDL reports a lost device itself, and a renderer is made
// anew without touching the window's input.
#include "platform/sdl/render_device.h"

namespace dd::sdl {

// Where the accelerated renderer runs, it draws each frame whole.
bool keepDrawnPixels() {
  return false;
}

void watchRenderDevice() {}

void remakingRenderer(const std::function<void()>& remake) {
  remake();
}

}  // namespace dd::sdl
