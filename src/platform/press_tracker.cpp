/*
 * Keeps the state behind a press: `held_` names the pointer that is down, and the aim inside it
 * exists while its lift can still act.
 */
#include "platform/press_tracker.h"

#include <utility>

namespace dd {

namespace {
bool isAimed(const std::optional<std::string>& button, const PressTracker::Aim& aim) {
  return button && *button == aim.button;
}
}  // namespace

void PressTracker::down(Pointer who, std::optional<std::string> button, std::uint64_t serial) {
  held_ = Held{who, std::nullopt};
  if (button) held_->aim = Aim{std::move(*button), serial};
}

void PressTracker::moved(Pointer who, const std::optional<std::string>& button) {
  // Just the aim is cleared: the pointer still holds the press, so sliding back onto the button
  // cannot revive it and the lift returns nothing.
  if (holds(who) && held_->aim && !isAimed(button, *held_->aim)) held_->aim.reset();
}

std::optional<PressTracker::Aim> PressTracker::up(Pointer who,
                                                  const std::optional<std::string>& button) {
  if (!holds(who)) return std::nullopt;
  const bool completes = held_->aim && isAimed(button, *held_->aim);
  std::optional<Aim> aim;
  if (completes) aim.swap(held_->aim);
  held_.reset();
  return aim;
}

}  // namespace dd
