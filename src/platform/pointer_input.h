// The player's pointers on the stage, as every backend reports them: the mouse and
// each finger going down, moving, lifting or being taken away by the system, at
// points in stage pixels. It finds the button under each point and keeps the one
// press being made (press_tracker.h), aimed at the screen it began on.
#pragma once

#include <functional>

#include "platform/press_tracker.h"
#include "platform/stage.h"

namespace dd {

class PointerInput {
 public:
  using Pointer = PressTracker::Pointer;
  using Aim = PressTracker::Aim;
  // Hands on a completed press. A backend that takes several events at once aims each
  // at the screen the player saw and delivers them afterwards; the stage drops a press
  // whose screen has been left by then.
  using Deliver = std::function<void(const Aim&)>;

  // Without `deliver`, a completed press is delivered at once.
  explicit PointerInput(Stage& stage, Deliver deliver = {});
  PointerInput(const PointerInput&) = delete;
  PointerInput& operator=(const PointerInput&) = delete;

  void down(Pointer who, double x, double y);
  void move(Pointer who, double x, double y);
  // Returns whether the lift completed a press (and handed it on).
  bool up(Pointer who, double x, double y);
  // The system took the pointer away (a cancelled touch): its press does nothing.
  void cancel(Pointer who) { presses_.cancel(who); }
  // The press held is dropped: its lift may go elsewhere (the window lost the input).
  void dropAll() { presses_.forget(); }
  bool holds(Pointer who) const { return presses_.holds(who); }

 private:
  Stage& stage_;
  Deliver deliver_;
  PressTracker presses_;
};

}  // namespace dd
