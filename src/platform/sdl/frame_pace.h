// When the browser's loop presents and when it sleeps: a changed screen is
// presented at most at the stage's frame rate, and the loop pauses whenever
// nothing is due before the next animation frame. Plain arithmetic on the
// clock's milliseconds, so it is tested on the desktop too.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace dd::sdl {

class FramePace {
 public:
  // A display's animation frame at 60 Hz: anything due sooner waits for the next frame.
  static constexpr std::uint64_t kAnimationFrameMs = 17;

  explicit FramePace(int fps) : periodMs_(static_cast<std::uint64_t>(1000 / std::max(fps, 1))) {}

  struct After {
    bool present = false;                   // present the changed screen now
    bool pause = false;                     // skip animation frames until woken
    std::optional<std::uint64_t> wakeInMs;  // when pausing: the wake-up, if anything is due
  };
  // After a step at `now`: `changed` when the screen differs from the last present,
  // `nextDue` the stage's next timer or frame tick.
  After afterStep(std::uint64_t now, bool changed, std::optional<std::uint64_t> nextDue) {
    After after;
    std::optional<std::uint64_t> due = nextDue;
    if (changed && now >= nextPresentMs_) {
      after.present = true;
      // Presents keep to the stage's period on average; after a quiet spell the
      // next one waits at least half a period.
      nextPresentMs_ = std::max(nextPresentMs_ + periodMs_, now + periodMs_ / 2);
    } else if (changed) {
      due = due ? std::min(*due, nextPresentMs_) : nextPresentMs_;
    }
    if (due && *due <= now + kAnimationFrameMs) return after;  // due by the next frame
    after.pause = true;
    if (due) after.wakeInMs = *due - now;
    return after;
  }

 private:
  std::uint64_t periodMs_;
  std::uint64_t nextPresentMs_ = 0;
};

}  // namespace dd::sdl
