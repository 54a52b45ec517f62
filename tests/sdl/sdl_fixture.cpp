/*
 * Builds a whole game without a display and feeds it input as SDL events. A test looks up a
 * button's stage point, and the push helpers convert it to window terms and queue the event.
 * Nothing reacts until the test runs the event loop, so several events can be queued to arrive
 * together.
 */
#include "sdl_fixture.h"

#include <array>
#include <cstdlib>

#include "game/screens.h"

// The graphics drivers that SDL loads at run time leave allocations behind that the
// leak checker cannot even name; the game's own code is leak-checked in dugout_tests.
// Set here, not through ctest's environment, so a run by hand behaves the same.
extern "C" const char* __lsan_default_options() {
  // The leak checker's runtime looks this function up by name, hence the C linkage.
  return "detect_leaks=0";
}

namespace dd::sdl::testing {

void useHeadlessDrivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

const Layout& stageLayout() {
  // Loaded on the first call, then shared by all tests in the program.
  static const Layout layout = loadLayout(kAssets / "stage.json");
  return layout;
}

SDL_FPoint centreOf(const Layout& layout, int frame, const std::string& name) {
  const FrameLayout* f = layout.frame(frame);
  const Item* item = f ? f->find(name) : nullptr;
  if (!item) {
    // ASSERT_ macros need a void function, so the failure is recorded and the caller goes on with
    // a point off the stage.
    ADD_FAILURE() << name << " is not placed on frame " << frame;
    return {-1, -1};
  }
  return {static_cast<float>(item->x + item->w / 2), static_cast<float>(item->y + item->h / 2)};
}

namespace {
SDL_Point toWindow(const Window& window, SDL_FPoint at) {
  SDL_Point w{};
  // Allows for scaling and letterbox bars: in a 1200 x 500 window the 800 x 480 stage's centre
  // (400, 240) lands on (600, 250).
  SDL_RenderLogicalToWindow(window.renderer(), at.x, at.y, &w.x, &w.y);
  return w;
}
}  // namespace

void pushMouse(const Window& window, Uint32 type, SDL_FPoint at, Uint32 which, Uint8 button) {
  SDL_Point w = toWindow(window, at);
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = SDL_GetWindowID(window.window());
    e.motion.which = which;
    e.motion.x = w.x;
    e.motion.y = w.y;
  } else {
    e.button.windowID = SDL_GetWindowID(window.window());
    e.button.which = which;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = w.x;
    e.button.y = w.y;
  }
  SDL_PushEvent(&e);
}

void pushFinger(const Window& window, Uint32 type, SDL_FPoint at, SDL_FingerID finger,
                SDL_TouchID touch) {
  SDL_Point w = toWindow(window, at);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window.window(), &ww, &wh);
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  // SDL gives touches as fractions of the window: 600 of 1200 becomes 0.5.
  e.tfinger.x = static_cast<float>(w.x) / static_cast<float>(ww);
  e.tfinger.y = static_cast<float>(w.y) / static_cast<float>(wh);
  e.tfinger.pressure = 1;
  SDL_PushEvent(&e);
}

void pushPointer(const Window& window, Uint32 type, SDL_FPoint at, SDL_FingerID finger) {
  if (type == SDL_FINGERDOWN || type == SDL_FINGERMOTION || type == SDL_FINGERUP)
    pushFinger(window, type, at, finger);
  else
    pushMouse(window, type, at);
}

void pushTap(const Window& window, SDL_FPoint at, Hand hand) {
  for (Uint32 type : hand == Hand::Finger ? std::array{SDL_FINGERDOWN, SDL_FINGERUP}
                                          : std::array{SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
    pushPointer(window, type, at);
}

SdlGame::SdlGame() {
  // Must come before the backend, since SDL reads these variables when its subsystems start.
  useHeadlessDrivers();
  backend = std::make_unique<Backend>(stageLayout(), kAssets);
  // The game uses the backend's services; declared after it, it is destroyed first.
  game = std::make_unique<Game>(backend->services(), kScreenTable);
}

}  // namespace dd::sdl::testing
