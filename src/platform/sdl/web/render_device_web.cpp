// In a browser the WebGL context goes when the tab is put away on a phone,
// and SDL neither asks for it back nor notices: every texture, and SDL's own
// shaders and buffers, are gone with it. The page asks the browser to restore
// the context, and once it is back the loop hears of it as a device reset.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/sdl/render_device.h"

namespace dd::sdl {

namespace {
constexpr const char* kCanvas = "#canvas";

// True: the browser is to restore the context (the default would leave it lost).
EM_BOOL onLost(int, const void*, void*) {
  return EM_TRUE;
}

EM_BOOL onRestored(int, const void*, void*) {
  SDL_Event e{};
  e.type = SDL_RENDER_DEVICE_RESET;
  SDL_PushEvent(&e);
  return EM_TRUE;
}

// Destroying a WebGL context takes every handler off its canvas with it,
// SDL's mouse and touch handlers and the two above among them: while the
// renderer is made anew, they stay where they are.
EM_JS(void, holdCanvasHandlers, (int hold), {
  if (hold) {
    JSEvents.dugoutRemoveAll = JSEvents.removeAllHandlersOnTarget;
    JSEvents.removeAllHandlersOnTarget = function(){};
  } else if (JSEvents.dugoutRemoveAll) {
    JSEvents.removeAllHandlersOnTarget = JSEvents.dugoutRemoveAll;
    delete JSEvents.dugoutRemoveAll;
  }
});

// The page's WebGL context is made by emscripten's EGL from these attributes.
EM_JS(void, keepDrawingBuffer, (), { EGL.contextAttributes.preserveDrawingBuffer = true; });
}  // namespace

// A whole frame drawn anew costs a phone far more than the few rectangles that
// change (the clock, a clip): the buffer is kept and only those are drawn again.
bool keepDrawnPixels() {
  keepDrawingBuffer();
  return true;
}

void watchRenderDevice() {
  emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_FALSE, onLost);
  emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_FALSE, onRestored);
}

void remakingRenderer(const std::function<void()>& remake) {
  holdCanvasHandlers(1);
  remake();
  holdCanvasHandlers(0);
}

}  // namespace dd::sdl
