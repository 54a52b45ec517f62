// dugout-shot OUT.png < script.replay: runs a replay script exactly as
// dugout-replay does, then draws the screen it ends on with the desktop
// renderer at 800 x 480 and saves it as a PNG. A developer's way to look at a
// screen without a display.
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/sdl/fonts.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/sdl/window.h"
#include "replay_script.h"

namespace {

bool savePng(const dd::sdl::Pixels& px, const char* path) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(px.argb.data()), px.w, px.h, 32,
                                         px.w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  bool ok = IMG_SavePNG(surface, path) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dugout-shot OUT.png < script.replay\n");
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const std::string assets = DUGOUT_ASSETS_DIR;
  return dd::replay::playScript(assets, [&](const dd::Layout& layout, dd::Backend& backend) {
    try {
      dd::sdl::Window window(layout.width, layout.height, "Dugout Dollars", 1.0f);
      dd::sdl::Fonts fonts;
      dd::sdl::StageRenderer renderer(window, fonts, backend.services().stage, assets + "/art");
      renderer.render();
      if (savePng(window.readPixels(), argv[1])) return 0;
      std::fprintf(stderr, "%s could not be written: %s\n", argv[1], SDL_GetError());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
    return 1;
  });
}
