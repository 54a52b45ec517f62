#include "sdl_fixture.h"

#include <cstdlib>

#include "game/screens.h"

// The graphics drivers that SDL loads at run time leave allocations behind that the
// leak checker cannot even name; the game's own code is leak-checked in dugout_tests.
// Set here, not through ctest's environment, so a run by hand behaves the same.
extern "C" const char* __lsan_default_options() {
  return "detect_leaks=0";
}

namespace dd::sdl::testing {

void useHeadlessDrivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

const Layout& stageLayout() {
  static const Layout layout = loadLayout(kAssets / "stage.json");
  return layout;
}

SDL_FPoint centreOf(const Layout& layout, int frame, const std::string& name) {
  const FrameLayout* f = layout.frame(frame);
  const Item* item = f ? f->find(name) : nullptr;
  if (!item) {
    ADD_FAILURE() << name << " is not placed on frame " << frame;
    return {-1, -1};
  }
  return {static_cast<float>(item->x + item->w / 2), static_cast<float>(item->y + item->h / 2)};
}

void pushMouse(const Window& window, Uint32 type, SDL_FPoint at, Uint32 which, Uint8 button) {
  int wx = 0, wy = 0;
  SDL_RenderLogicalToWindow(window.renderer(), at.x, at.y, &wx, &wy);
  SDL_Event e{};
  e.button.windowID = SDL_GetWindowID(window.window());
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = wx;
  e.button.y = wy;
  SDL_PushEvent(&e);
}

void pushFinger(SDL_FPoint normalised, SDL_TouchID touch) {
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = 1;
  e.tfinger.x = normalised.x;
  e.tfinger.y = normalised.y;
  e.tfinger.pressure = 1;
  SDL_PushEvent(&e);
}

SdlGame::SdlGame() {
  useHeadlessDrivers();
  backend = std::make_unique<Backend>(stageLayout(), kAssets);
  game = std::make_unique<Game>(backend->services(), kScreenTable);
}

}  // namespace dd::sdl::testing
