// The SDL event loop: one frame takes every pending event, turns taps into presses
// when lifted, runs what is due and presents what changed. Who calls the frames is the
// platform's: a loop that sleeps until the next event or due time on the desktop, the
// page's animation frames in a browser (runUntilClosed).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/pointer_input.h"
#include "platform/sdl/frame_pace.h"
#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/sdl/window.h"
#include "platform/stage.h"

namespace dd::sdl {

// How long to sleep for the next due time: -1 to wait for an event alone.
int sleepMs(std::optional<std::uint64_t> due, std::uint64_t now);
// Sleeps until an event is queued (left in the queue for the next frame), at most `ms`.
void waitForEvent(std::optional<std::uint64_t> ms);

// The event of a finger's touch that the system took away before its lift (a browser's
// touchcancel, which SDL itself reports as a lift): its `tfinger` names the finger. The
// platform queues it ahead of the lift, so the press never acts.
Uint32 touchCancelledEvent();

class EventLoop {
 public:
  EventLoop(Stage& stage, const Clock& clock, Window& window, StageRenderer& renderer,
            MixerSound& sound);

  // What a frame leaves its platform to do.
  struct FrameEnd {
    bool open = true;  // false once the window was closed
    // How long nothing is due: 0 to run the next frame at once, none to wait for an event.
    std::optional<std::uint64_t> idleMs;
  };
  // One frame: delivers every pending event, runs what is due and presents the screen
  // if it changed (at most at the stage's frame rate once paceFrames was called).
  FrameEnd frame();
  // Presents no more often than the stage's frame rate, and counts a wait shorter than
  // an animation frame as none (a browser's frames come from the page).
  void paceFrames() { pace_.emplace(stage_.layout().fps); }

  PointerInput& pointers() { return pointers_; }
  std::size_t framesDrawn() const { return framesDrawn_; }
  const Stage& stage() const { return stage_; }
  const Clock& clock() const { return clock_; }

 private:
  void take(const SDL_Event& e);
  bool wantsPresent() const { return exposed_ || renderer_.changed(); }
  void present();
  enum class PointerPhase { Down, Moved, Up };
  void pointerAt(PointerPhase phase, PointerInput::Pointer who, float x, float y);

  Stage& stage_;
  const Clock& clock_;
  Window& window_;
  StageRenderer& renderer_;
  MixerSound& sound_;
  // What the drained events ask for, in their order; taps already aimed at a screen.
  std::vector<std::function<void()>> pending_;
  PointerInput pointers_;
  std::optional<FramePace> pace_;
  bool quit_ = false;
  bool exposed_ = true;
  std::size_t framesDrawn_ = 0;
};

// Runs the loop's frames until the window is closed; each platform has its own.
void runUntilClosed(EventLoop& loop);

}  // namespace dd::sdl
