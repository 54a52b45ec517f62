// The SDL event loop: sleeps until an event or the next due timer, turns taps
// into presses when lifted, runs what is due and redraws what changed. Who calls its turns
// is the platform's: a blocking loop on the desktop, the page's animation
// frames in a browser (runUntilClosed).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/press_tracker.h"
#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/sdl/window.h"
#include "platform/stage.h"

namespace dd::sdl {

// How long to sleep for the next due time: -1 to wait for an event alone.
int sleepMs(std::optional<std::uint64_t> due, std::uint64_t now);

class EventLoop {
 public:
  EventLoop(Stage& stage, const Clock& clock, Window& window, StageRenderer& renderer,
            MixerSound& sound)
      : stage_(stage), clock_(clock), window_(window), renderer_(renderer), sound_(sound) {}

  // One turn: waits up to `timeoutMs` (-1: until an event) for the first event,
  // drains every pending one, delivers what they asked for, runs the timers due
  // and redraws if anything changed. Returns false once the window was closed.
  bool turn(int timeoutMs);
  // A turn in two halves, for a platform that paces its presents itself: delivers every
  // pending event and runs what is due (false once the window was closed), then,
  // whenever the platform chooses, presents the screen if it changed.
  bool step();
  bool wantsPresent() const { return exposed_ || renderer_.changed(); }
  void present();
  std::size_t framesDrawn() const { return framesDrawn_; }
  const Stage& stage() const { return stage_; }
  const Clock& clock() const { return clock_; }

 private:
  void take(const SDL_Event& e);
  enum class PointerPhase { Down, Moved, Up };
  void pointerAt(PointerPhase phase, PressTracker::Pointer who, float x, float y);

  Stage& stage_;
  const Clock& clock_;
  Window& window_;
  StageRenderer& renderer_;
  MixerSound& sound_;
  // What the drained events ask for, in their order; taps already aimed at a screen.
  std::vector<std::function<void()>> pending_;
  PressTracker presses_;
  bool quit_ = false;
  bool exposed_ = true;
  std::size_t framesDrawn_ = 0;
};

// Runs the loop's turns until the window is closed; each platform has its own.
void runUntilClosed(EventLoop& loop);

}  // namespace dd::sdl
