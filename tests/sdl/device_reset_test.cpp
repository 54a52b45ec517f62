// A lost render device: SDL_RENDER_DEVICE_RESET says every texture must be
// made again. Offscreen, SDL has no device to lose; destroying the renderer,
// and every texture with it, is what a browser's lost WebGL context comes to.
#include <gtest/gtest.h>

#include <filesystem>

#include "mini_stage.h"

namespace dd::sdl::testing {
namespace {

void resetDevice(MiniStage& m) {
  SDL_Event e{};
  e.type = SDL_RENDER_DEVICE_RESET;
  SDL_PushEvent(&e);
  m.pump();
}

// The loop's own renderer, drawing the whole frame from its caches.
std::vector<std::uint32_t> frameFromTheCaches(MiniStage& m) {
  m.backend->renderer.redrawWhole();
  m.backend->renderer.render();
  return m.backend->window.readPixels().argb;
}

TEST(SdlDeviceReset, TheFramesAfterARemadeRendererAreTheFramesBefore) {
  MiniStage m;
  m.stage().setText("msgDisplay", "Stake at least 100.");
  m.stage().setPosition("dot_mc", 420, 120);  // drawn over the layer, not in it
  m.pump();
  const auto before = frameFromTheCaches(m);

  ASSERT_TRUE(m.backend->window.remakeRenderer());
  resetDevice(m);
  EXPECT_TRUE(frameFromTheCaches(m) == before) << "the text, art and layer textures made anew";
}

TEST(SdlDeviceReset, ArtThatCouldNotBeReadIsTriedAgain) {
  MiniStage m;
  const auto art = m.dir / "art" / "dot.svg", aside = m.dir / "dot.svg";
  std::filesystem::rename(art, aside);
  EXPECT_FALSE(isRed(m.pixelAt({120, 320}))) << "no art, no picture";
  std::filesystem::rename(aside, art);
  ASSERT_TRUE(m.backend->window.remakeRenderer());
  resetDevice(m);
  EXPECT_TRUE(isRed(m.pixelAt({120, 320})));
}

}  // namespace
}  // namespace dd::sdl::testing
