// Taps through the SDL event loop: a mouse button or a finger presses the wired button
// it went down on when it is lifted over that same button, once, and only on the
// screen it was aimed at. Sliding off cancels, a cancelled touch does nothing, a new
// pointer takes the press over, and a tap in the narrow gap between two buttons
// presses the nearer one.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "mini_stage.h"
#include "sdl_fixture.h"

namespace dd::sdl::testing {
namespace {

using SdlTaps = SdlGame;

// One pointer event on the mini stage: at a button's centre, or at "" for the
// empty top left of the stage; fingers are told apart by their number.
struct Step {
  Uint32 type;
  const char* at;
  SDL_FingerID finger = 1;
};

void push(MiniStage& m, const std::vector<Step>& steps) {
  for (const Step& s : steps)
    pushPointer(m.backend->window, s.type, *s.at ? m.centre(s.at) : SDL_FPoint{50, 50}, s.finger);
}

// What the browser's page queues when the system takes a finger's touch away.
void pushTouchCancel(SDL_FingerID finger, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = touchCancelledEvent();
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  SDL_PushEvent(&e);
}

void pushWindowEvent(const Window& window, Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.windowID = SDL_GetWindowID(window.window());
  SDL_PushEvent(&e);
}

TEST_F(SdlTaps, APressActsWhenLiftedNotWhenItLands) {
  struct Case {
    Uint32 down, up;
    const char* button;
    const char* before;
    const char* after;
  };
  for (const Case& c :
       {Case{SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, "playcup_btn", "home", "playcup"},
        Case{SDL_FINGERDOWN, SDL_FINGERUP, "home_btn9", "playcup", "home"}}) {
    SDL_FPoint at = centre(c.button);
    pushPointer(backend->window, c.down, at);
    pump();
    EXPECT_EQ(backend->stage.label(), c.before) << "landed on " << c.button;
    pushPointer(backend->window, c.up, at);
    pump();
    EXPECT_EQ(backend->stage.label(), c.after) << "lifted from " << c.button;
  }
}

TEST_F(SdlTaps, AReleaseAlonePressesNothing) {
  pushMouse(backend->window, SDL_MOUSEBUTTONUP, centre("playcup_btn"));
  pump();
  EXPECT_EQ(backend->stage.label(), "home");
}

TEST_F(SdlTaps, AFingerSlidingFromCupOntoTheDollarButtonPressesNeither) {
  // It lands on Cup 3 px from $$$, beside it in the bar, and is lifted on $$$.
  const Item* cup = stageLayout().frame(backend->stage.frame())->find("playcup_btn");
  ASSERT_NE(cup, nullptr);
  SDL_FPoint landing{static_cast<float>(cup->x + cup->w - 3), centre("playcup_btn").y};
  pushFinger(backend->window, SDL_FINGERDOWN, landing);
  pushFinger(backend->window, SDL_FINGERMOTION, centre("playdollar_btn"));
  pushFinger(backend->window, SDL_FINGERUP, centre("playdollar_btn"));
  pump();
  EXPECT_EQ(backend->stage.label(), "home");
  // In the bar's 4 px gaps a tap goes to the nearer button: 1 px beside Cup is Cup.
  pushTap(backend->window, {static_cast<float>(cup->x + cup->w + 1), landing.y}, Hand::Finger);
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
    Hand hand;
    const char* reaches;
  };
  for (const Case& c :
       {Case{"playcup_btn", Hand::Mouse, "playcup"}, Case{"home_btn9", Hand::Finger, "home"},
        Case{"instructions_btn", Hand::Finger, "instructions"}}) {
    pushTap(backend->window, centre(c.button), c.hand);
    pump();
    EXPECT_EQ(backend->stage.label(), c.reaches) << c.button;
  }
}

TEST(SdlTapsOnMiniStage, ASecondTapQueuedForALeftScreenIsDropped) {
  MiniStage m;
  // A fast double tap: both are queued before the first one is delivered.
  pushTap(m.backend->window, m.centre("go"));
  pushTap(m.backend->window, m.centre("go"));
  m.pump();
  EXPECT_EQ(m.stage().frame(), 2);
  EXPECT_EQ(m.pressedOnTwo, 0) << "the second tap was aimed at screen 1";
  // A tap made on screen 2 does press there.
  pushTap(m.backend->window, m.centre("go"));
  m.pump();
  EXPECT_EQ(m.pressedOnTwo, 1);
}

TEST(SdlTapsOnMiniStage, APressHeldWhileTheScreenChangesIsDropped) {
  MiniStage m;
  pushMouse(m.backend->window, SDL_MOUSEBUTTONDOWN, m.centre("go"));
  m.pump();
  m.stage().deliver([&] { m.stage().gotoFrame(2); });  // a timer moves on meanwhile
  pushMouse(m.backend->window, SDL_MOUSEBUTTONUP, m.centre("go"));
  m.pump();
  EXPECT_EQ(m.pressedOnTwo, 0) << "screen 2 places its own go where the press went down";
}

TEST(SdlTapsOnMiniStage, OneTouchReportedBothAsFingerAndAsMouseIsOnePointer) {
  MiniStage m;
  SDL_FPoint c = m.centre("count");
  // SDL reports a finger as a mouse press too, and a mouse press as a finger.
  for (auto [finger, mouse] : {std::pair{SDL_FINGERDOWN, SDL_MOUSEBUTTONDOWN},
                               std::pair{SDL_FINGERUP, SDL_MOUSEBUTTONUP}}) {
    pushFinger(m.backend->window, finger, c);
    pushMouse(m.backend->window, mouse, c, SDL_TOUCH_MOUSEID);
  }
  m.pump();
  EXPECT_EQ(m.counted, 1);
  for (auto [mouse, finger] : {std::pair{SDL_MOUSEBUTTONDOWN, SDL_FINGERDOWN},
                               std::pair{SDL_MOUSEBUTTONUP, SDL_FINGERUP}}) {
    pushMouse(m.backend->window, mouse, c);
    pushFinger(m.backend->window, finger, c, 1, SDL_MOUSE_TOUCHID);
  }
  m.pump();
  EXPECT_EQ(m.counted, 2);
  // A cancelled touch's mouse copy does not act in its place.
  pushFinger(m.backend->window, SDL_FINGERDOWN, c);
  pushMouse(m.backend->window, SDL_MOUSEBUTTONDOWN, c, SDL_TOUCH_MOUSEID);
  pushTouchCancel(1);
  pushMouse(m.backend->window, SDL_MOUSEBUTTONUP, c, SDL_TOUCH_MOUSEID);
  pushFinger(m.backend->window, SDL_FINGERUP, c);
  m.pump();
  EXPECT_EQ(m.counted, 2);
}

TEST(SdlTapsOnMiniStage, APressThatDoesNotEndOnItsOwnButtonPressesNothing) {
  const std::vector<std::vector<Step>> cases = {
      {{SDL_MOUSEBUTTONDOWN, "count"}, {SDL_MOUSEBUTTONUP, ""}},
      {{SDL_FINGERDOWN, "count"}, {SDL_FINGERUP, ""}},
      {{SDL_MOUSEBUTTONDOWN, "count"}, {SDL_MOUSEBUTTONUP, "go"}},
      {{SDL_MOUSEBUTTONDOWN, ""}, {SDL_MOUSEBUTTONUP, "count"}},
      // Once it has slid off, coming back does not bring the press back.
      {{SDL_MOUSEBUTTONDOWN, "count"},
       {SDL_MOUSEMOTION, ""},
       {SDL_MOUSEMOTION, "count"},
       {SDL_MOUSEBUTTONUP, "count"}},
      {{SDL_FINGERDOWN, "count"},
       {SDL_FINGERMOTION, "go"},
       {SDL_FINGERMOTION, "count"},
       {SDL_FINGERUP, "count"}},
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    MiniStage m;
    push(m, cases[k]);
    m.pump();
    EXPECT_EQ(m.counted, 0) << "case " << k;
    EXPECT_EQ(m.stage().frame(), 1) << "case " << k;
  }
}

TEST(SdlTapsOnMiniStage, MovingWithinTheButtonKeepsThePress) {
  MiniStage m;
  SDL_FPoint c = m.centre("count");
  pushMouse(m.backend->window, SDL_MOUSEBUTTONDOWN, c);
  pushMouse(m.backend->window, SDL_MOUSEMOTION, {c.x + 60, c.y + 30});
  pushMouse(m.backend->window, SDL_MOUSEBUTTONUP, {c.x - 60, c.y - 30});
  m.pump();
  EXPECT_EQ(m.counted, 1);
}

TEST(SdlTapsOnMiniStage, ANewPointerTakesThePressOverAndTheHeldOneNeverActs) {
  MiniStage m;
  // Finger 1 goes down on count and never lifts: a tap by another finger and a mouse
  // click each act once; finger 1's lift at last does nothing.
  push(m, {{SDL_FINGERDOWN, "count", 1},
           {SDL_FINGERDOWN, "count", 2},
           {SDL_FINGERUP, "count", 2},
           {SDL_MOUSEBUTTONDOWN, "count"},
           {SDL_MOUSEBUTTONUP, "count"},
           {SDL_FINGERUP, "count", 1}});
  m.pump();
  EXPECT_EQ(m.counted, 2);
  // Two fingers at once: the later one's press is the one made.
  push(m, {{SDL_FINGERDOWN, "count", 3},
           {SDL_FINGERDOWN, "go", 4},
           {SDL_FINGERUP, "count", 3},
           {SDL_FINGERUP, "go", 4}});
  m.pump();
  EXPECT_EQ(m.counted, 2);
  EXPECT_EQ(m.stage().frame(), 2);
}

TEST(SdlTapsOnMiniStage, APressCancelledOrCutOffByTheWindowNeverActs) {
  // The mouse goes down again: its lift went elsewhere, and the new press is the one held.
  {
    MiniStage m;
    push(m, {{SDL_MOUSEBUTTONDOWN, "go"},
             {SDL_MOUSEBUTTONDOWN, "count"},
             {SDL_MOUSEBUTTONUP, "count"}});
    m.pump();
    EXPECT_EQ(m.counted, 1);
    EXPECT_EQ(m.stage().frame(), 1);
  }
  // A touch the system cancels, or a press held while the window loses the input or is
  // hidden, ends there: its lift over the button does nothing.
  const std::function<void(MiniStage&)> interruptions[] = {
      [](MiniStage&) { pushTouchCancel(1); },
      [](MiniStage& m) { pushWindowEvent(m.backend->window, SDL_WINDOWEVENT_FOCUS_LOST); },
      [](MiniStage& m) { pushWindowEvent(m.backend->window, SDL_WINDOWEVENT_HIDDEN); },
  };
  for (std::size_t k = 0; k < std::size(interruptions); ++k) {
    MiniStage m;
    push(m, {{SDL_FINGERDOWN, "count", 1}});
    interruptions[k](m);
    push(m, {{SDL_FINGERUP, "count", 1}});
    m.pump();
    EXPECT_EQ(m.counted, 0) << "interruption " << k;
  }
  // A cancel names its own finger: another finger's press goes on.
  MiniStage m;
  push(m, {{SDL_FINGERDOWN, "count", 2}});
  pushTouchCancel(1);
  pushTouchCancel(2, 7);
  push(m, {{SDL_FINGERUP, "count", 2}});
  m.pump();
  EXPECT_EQ(m.counted, 1);
}

TEST(SdlTapsOnMiniStage, ATapInANarrowGapPressesTheNearerButton) {
  MiniStage m;
  // go spans x 100-300; count is moved to 310, leaving a 10 px gap.
  m.stage().setPosition("count", 310, 100);
  const float y = m.centre("go").y;
  pushTap(m.backend->window, {306, y}, Hand::Finger);
  m.pump();
  EXPECT_EQ(m.counted, 1);
  EXPECT_EQ(m.stage().frame(), 1);
  pushTap(m.backend->window, {304, y}, Hand::Finger);
  m.pump();
  EXPECT_EQ(m.stage().frame(), 2);
  EXPECT_EQ(m.counted, 1);
}

TEST(SdlTapsOnMiniStage, TapsFarFromButtonsAndOtherMouseButtonsPressNothing) {
  MiniStage m;
  pushTap(m.backend->window, {50, 50});
  // Between go and count: 100 px apart, a space between groups rather than a gap.
  pushTap(m.backend->window, {350, m.centre("go").y}, Hand::Finger);
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
    pushMouse(m.backend->window, type, m.centre("count"), 0, SDL_BUTTON_RIGHT);
  m.pump();
  EXPECT_EQ(m.counted, 0);
  EXPECT_EQ(m.stage().frame(), 1);
}

}  // namespace
}  // namespace dd::sdl::testing
