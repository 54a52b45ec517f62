// The page's own touchcancel listener sits on the window in the capture phase, so it
// runs before SDL's listener on the canvas turns the same event into lifts. SDL names
// a browser touch by the number the page gives it: every touch on device 1, the finger
// numbered by the touch's `identifier` as emscripten passes it (a 32-bit int).
#include <SDL.h>
#include <emscripten.h>

#include "platform/sdl/event_loop.h"
#include "platform/sdl/web/touch_cancels.h"

namespace {
constexpr SDL_TouchID kBrowserTouchDevice = 1;  // SDL_emscriptenevents.c's one touch device
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void dugout_touch_cancelled(int identifier) {
  SDL_Event e{};
  e.type = dd::sdl::touchCancelledEvent();
  e.tfinger.touchId = kBrowserTouchDevice;
  e.tfinger.fingerId = identifier;
  SDL_PushEvent(&e);
}

namespace dd::sdl {

namespace {
// clang-format off
EM_JS(void, listenForTouchCancels, (), {
  window.addEventListener('touchcancel', function(e) {
    if (e.target !== Module['canvas']) return;
    for (var i = 0; i < e.changedTouches.length; ++i)
      Module['_dugout_touch_cancelled'](e.changedTouches[i].identifier | 0);
  }, true);
});
// clang-format on
}  // namespace

void watchTouchCancels() {
  listenForTouchCancels();
}

}  // namespace dd::sdl
