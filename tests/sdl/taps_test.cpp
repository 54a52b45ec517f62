// Taps on the desktop: mouse and finger presses become presses of the wired
// button under them, once each, and only on the screen they were aimed at.
#include <gtest/gtest.h>

#include "mini_stage.h"
#include "sdl_fixture.h"

namespace dd::sdl::testing {
namespace {

using SdlTaps = SdlGame;

TEST_F(SdlTaps, MousePressOnTheCupButtonOpensTheCup) {
  ASSERT_EQ(backend->stage.label(), "home");
  pushMouse(backend->window, SDL_MOUSEBUTTONDOWN, centre("playcup_btn"));
  pump();
  EXPECT_EQ(backend->stage.label(), "playcup");
}

TEST_F(SdlTaps, AReleaseAlonePressesNothing) {
  pushMouse(backend->window, SDL_MOUSEBUTTONUP, centre("playcup_btn"));
  pump();
  EXPECT_EQ(backend->stage.label(), "home");
}

TEST_F(SdlTaps, FingerDownPressesTheButtonUnderIt) {
  SDL_FPoint c = centre("playcup_btn");
  pushFinger({c.x / 800, c.y / 480});
  pump();
  EXPECT_EQ(backend->stage.label(), "playcup");
}

TEST_F(SdlTaps, TapsFindTheirButtonInAWindowOfAnotherShape) {
  // A wide window letterboxes the stage: taps arrive in window terms, touches normalised to it.
  SDL_SetWindowSize(backend->window.window(), 1200, 500);
  pump();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(backend->window.renderer(), &w, &h);
  ASSERT_EQ(w, 1200);
  ASSERT_EQ(h, 500);
  struct Case {
    const char* button;
    bool finger;
    const char* reaches;
  };
  for (const Case& c : {Case{"playcup_btn", false, "playcup"}, Case{"home_btn9", true, "home"},
                        Case{"instructions_btn", true, "instructions"}}) {
    SDL_FPoint at = centre(c.button);
    if (c.finger) {
      int wx = 0, wy = 0, ww = 0, wh = 0;
      SDL_RenderLogicalToWindow(backend->window.renderer(), at.x, at.y, &wx, &wy);
      SDL_GetWindowSize(backend->window.window(), &ww, &wh);
      pushFinger({static_cast<float>(wx) / ww, static_cast<float>(wy) / wh});
    } else {
      pushMouse(backend->window, SDL_MOUSEBUTTONDOWN, at);
    }
    pump();
    EXPECT_EQ(backend->stage.label(), c.reaches) << c.button;
  }
}

TEST(SdlTapsOnMiniStage, ASecondTapQueuedForALeftScreenIsDropped) {
  MiniStage m;
  // A fast double tap: both are queued before the first one is delivered.
  pushMouse(m.backend->window, SDL_MOUSEBUTTONDOWN, m.centre("go"));
  pushMouse(m.backend->window, SDL_MOUSEBUTTONDOWN, m.centre("go"));
  m.pump();
  EXPECT_EQ(m.stage().frame(), 2);
  EXPECT_EQ(m.pressedOnTwo, 0) << "the second tap was aimed at screen 1";
  // A tap made on screen 2 does press there.
  pushMouse(m.backend->window, SDL_MOUSEBUTTONDOWN, m.centre("go"));
  m.pump();
  EXPECT_EQ(m.pressedOnTwo, 1);
}

TEST(SdlTapsOnMiniStage, OneTouchReportedBothAsFingerAndAsMousePressesOnce) {
  MiniStage m;
  SDL_FPoint c = m.centre("count");
  // SDL reports a finger as a mouse press too, and a mouse press as a finger.
  pushFinger({c.x / 800, c.y / 480});
  pushMouse(m.backend->window, SDL_MOUSEBUTTONDOWN, c, SDL_TOUCH_MOUSEID);
  m.pump();
  EXPECT_EQ(m.counted, 1);
  pushMouse(m.backend->window, SDL_MOUSEBUTTONDOWN, c);
  pushFinger({c.x / 800, c.y / 480}, SDL_MOUSE_TOUCHID);
  m.pump();
  EXPECT_EQ(m.counted, 2);
}

TEST(SdlTapsOnMiniStage, TapsBesideButtonsAndOtherMouseButtonsPressNothing) {
  MiniStage m;
  pushMouse(m.backend->window, SDL_MOUSEBUTTONDOWN, {50, 50});
  pushMouse(m.backend->window, SDL_MOUSEBUTTONDOWN, m.centre("count"), 0, SDL_BUTTON_RIGHT);
  m.pump();
  EXPECT_EQ(m.counted, 0);
  EXPECT_EQ(m.stage().frame(), 1);
}

}  // namespace
}  // namespace dd::sdl::testing
