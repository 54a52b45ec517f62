// Dugout Dollars in a window: on the desktop, or the canvas of a browser page.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "game/screens.h"
#include "platform/layout.h"
#include "platform/sdl/backend.h"
#include "shell/game.h"

int main() {
  const std::filesystem::path assets = DUGOUT_ASSETS_DIR;
  const char* failed = "cannot start";
  try {
    dd::Layout layout = dd::loadLayout(assets / "stage.json");
    dd::sdl::Backend backend(layout, assets);
    dd::Game game(backend.services(), dd::kScreenTable);
    game.start();
    failed = "stopped";  // what goes wrong from here on happens in play
    backend.run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Dugout Dollars %s: %s\n", failed, e.what());
    return 1;
  }
  return 0;
}
