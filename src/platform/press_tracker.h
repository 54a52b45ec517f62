// One press at a time, as a finger expects: it acts when the pointer that went down
// on a button is lifted over that same button. Sliding off the button before the
// lift cancels it for good. A pointer that goes down takes the press over: the one
// held till then is cancelled, so a lift that never comes (a finger the system took
// away, a mouse released outside the window) costs only its own press.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dd {

class PressTracker {
 public:
  // The mouse, or one finger of one touch device: the platform chooses the numbers.
  struct Pointer {
    std::int64_t device = 0, finger = 0;
    bool operator==(const Pointer&) const = default;
  };
  // The button a press went down on, and the entry serial of the screen it was on.
  struct Aim {
    std::string button;
    std::uint64_t serial = 0;
  };

  // `button` is the one under the pointer, if any. Whatever press was held is cancelled.
  void down(Pointer who, std::optional<std::string> button, std::uint64_t serial);
  void moved(Pointer who, const std::optional<std::string>& button);
  // The press to deliver, if this lift completes one.
  std::optional<Aim> up(Pointer who, const std::optional<std::string>& button);
  // The pointer's press ends without acting (the system took the touch away).
  void cancel(Pointer who) {
    if (holds(who)) held_.reset();
  }
  // Drops the press being held (the window lost the input, so its lift may never come).
  void forget() { held_.reset(); }
  bool holds(Pointer who) const { return held_ && held_->who == who; }

 private:
  struct Held {
    Pointer who;
    std::optional<Aim> aim;  // none once cancelled, or when it went down beside every button
  };
  std::optional<Held> held_;
};

}  // namespace dd
