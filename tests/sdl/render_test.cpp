// Drawing the stage: screens render, pictures follow the stage, and nothing is
// drawn or rasterised again while nothing changes.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "mini_stage.h"
#include "platform/sdl/clip_drawing.h"
#include "sdl_fixture.h"

namespace dd::sdl::testing {
namespace {

using SdlRender = SdlGame;

TEST_F(SdlRender, TheHomeScreenRendersTitleButtonsAndText) {
  backend->renderer.render();
  Pixels px = backend->window.readPixels();
  ASSERT_GT(px.w, 0);
  std::set<std::uint32_t> colours(px.argb.begin(), px.argb.end());
  EXPECT_GT(colours.size(), 50u) << "a blank or flat screen";
  EXPECT_GT(backend->renderer.texts().rendered(), 8u) << "title, bar captions and message";
}

TEST_F(SdlRender, AnIdleScreenRunsNoFrameTimer) {
  // The play-time clock is the only timer: the loop sleeps until it is due.
  EXPECT_EQ(backend->stage.liveSubscriptions(), 0u);
  EXPECT_EQ(backend->scheduler.runningTimers(), 1u);
  EXPECT_GT(sleepMs(backend->stage.nextWake(), backend->clock.nowMs()), 0);
}

// A renderer that cannot draw into a texture has no static layer and draws every frame
// whole: every screen of the game must look as it does drawn over its layer.
TEST_F(SdlRender, EveryScreenDrawnWithoutTheStaticLayerLooksAsOneDrawnOverIt) {
  Window& window = backend->window;
  StageRenderer bare(window, backend->fonts, backend->stage, kAssets / "art");
  bare.layer().allow(false);
  for (const FrameLayout& screen : stageLayout().frames) {
    SCOPED_TRACE("frame " + std::to_string(screen.frame));
    backend->stage.gotoFrame(screen.frame);  // some screens move straight on to another
    backend->renderer.layer().forget();
    const std::size_t layers = backend->renderer.layer().built();
    backend->renderer.render();
    ASSERT_EQ(backend->renderer.layer().built(), layers + 1) << "drawn over a layer of its own";
    const auto overLayer = window.readPixels().argb;
    bare.render();
    EXPECT_TRUE(window.readPixels().argb == overLayer);
  }
  EXPECT_EQ(bare.layer().built(), 0u);
}

TEST(SdlRenderMini, AnIdleScreenIsNotDrawnAgainAndATextChangeIsRedrawnOnce) {
  MiniStage m;
  m.pump();
  std::size_t frames = m.backend->loop.framesDrawn();
  std::size_t texts = m.backend->renderer.texts().rendered();
  m.pump();
  m.pump();
  EXPECT_EQ(m.backend->loop.framesDrawn(), frames);
  m.stage().setText("msgDisplay", "Stake at least 100.");
  m.pump();
  m.pump();
  EXPECT_EQ(m.backend->loop.framesDrawn(), frames + 1);
  EXPECT_EQ(m.backend->renderer.texts().rendered(), texts + 1)
      << "only the changed text is made again";
  m.stage().setText("msgDisplay", "Stake at least 100.");
  m.pump();
  EXPECT_EQ(m.backend->loop.framesDrawn(), frames + 1) << "the same text again changes nothing";
  m.stage().setText("clockElsewhere", "00:00:01");
  m.pump();
  EXPECT_EQ(m.backend->loop.framesDrawn(), frames + 1) << "nor a text the screen does not show";
}

TEST(SdlRenderMini, AButtonWiredOrUnwiredOnTheSameScreenIsRedrawn) {
  MiniStage m;
  m.pump();
  std::size_t frames = m.backend->loop.framesDrawn();
  m.stage().unwire("count", "count1");  // now drawn as the screen's own bar button
  m.pump();
  EXPECT_EQ(m.backend->loop.framesDrawn(), frames + 1);
  m.stage().wire("count", "count1", [] {});
  m.pump();
  EXPECT_EQ(m.backend->loop.framesDrawn(), frames + 2);
}

// Each step changes what the screen shows; the frame drawn over the screen's
// static layer, or only where it changed, must look as one drawn whole, by a
// renderer that has no layer yet.
TEST(SdlRenderMini, AFrameOverTheStaticLayerLooksAsAFrameDrawnWhole) {
  MiniStage m;
  StageRenderer& cached = m.backend->renderer;
  auto wholeFrame = [&m] {
    StageRenderer fresh(m.backend->window, m.backend->fonts, m.stage(), m.dir / "art");
    fresh.render();
    return m.backend->window.readPixels().argb;
  };
  cached.render();
  const std::size_t layers = cached.layer().built();
  struct Step {
    const char* what;
    std::function<void(Stage&)> change;
  } steps[] = {
      {"a text", [](Stage& s) { s.setText("msgDisplay", "Stake at least 100."); }},
      {"a button moved under a later one", [](Stage& s) { s.setPosition("go", 350, 120); }},
      {"a button moved on", [](Stage& s) { s.setPosition("go", 380, 90); }},
      {"a later button half faded", [](Stage& s) { s.setAlpha("count", 0.5); }},
      {"a picture moved over a button", [](Stage& s) { s.setPosition("dot_mc", 420, 120); }},
      {"a button unwired", [](Stage& s) { s.unwire("count", "count1"); }},
      {"a clip placed", [](Stage& s) { s.addClip("aniTest", 300, 250); }},
      {"the clip a few frames on", [](Stage& s) { s.runDue(400); }},
      {"a text again", [](Stage& s) { s.setText("msgDisplay", "Stake at most 500."); }},
      {"the clip further on", [](Stage& s) { s.runDue(800); }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change(m.stage());
    cached.render();
    auto frame = m.backend->window.readPixels().argb;
    EXPECT_TRUE(frame == wholeFrame());
  }
  EXPECT_LE(cached.layer().built(), layers + 4) << "each changing instance leaves the layer once";
  const std::size_t settled = cached.layer().built();
  m.stage().setText("msgDisplay", "Another text");
  m.stage().setPosition("go", 300, 60);
  cached.render();
  EXPECT_EQ(cached.layer().built(), settled) << "what changes is drawn over the layer";
  EXPECT_FALSE(cached.redrawn().empty()) << "only where something changed";
  auto frame = m.backend->window.readPixels().argb;
  EXPECT_TRUE(frame == wholeFrame());
}

TEST(SdlRenderMini, APictureIsDrawnWhereTheStagePutsItAndNotWhenTransparent) {
  MiniStage m;
  EXPECT_TRUE(isRed(m.pixelAt({120, 320})));
  m.stage().setPosition("dot_mc", 600, 300);
  EXPECT_FALSE(isRed(m.pixelAt({120, 320})));
  EXPECT_TRUE(isRed(m.pixelAt({620, 320})));
  m.stage().setAlpha("dot_mc", 0.0);
  EXPECT_FALSE(isRed(m.pixelAt({620, 320})));
  EXPECT_EQ(m.backend->renderer.art().rasterised(), 1u) << "the art is rasterised once";
}

TEST(SdlRenderMini, AClipDrawsItsTrackAtTheClipsOriginPlusTheKey) {
  MiniStage m;
  m.stage().addClip("aniTest", 300, 250);
  // Frame 1: key (10, 10) from the clip's origin, 30 x 30.
  EXPECT_TRUE(isRed(m.pixelAt({325, 275})));
  EXPECT_FALSE(isRed(m.pixelAt({425, 275})));
}

}  // namespace
}  // namespace dd::sdl::testing
