/*
 * Turns pointer events into presses: the stage names the button under the point, the tracker
 * decides whether a lift completes a press, and a completed one goes to the deliver callback.
 */
#include "platform/pointer_input.h"

#include <utility>

namespace dd {

PointerInput::PointerInput(Stage& stage, Deliver deliver)
    : stage_(stage), deliver_(std::move(deliver)) {
  // The default captures `this`, which is sound because the class cannot be copied.
  if (!deliver_) deliver_ = [this](const Aim& aim) { stage_.pressAimed(aim.button, aim.serial); };
}

void PointerInput::down(Pointer who, double x, double y) {
  presses_.down(who, stage_.hitButton(x, y), stage_.entrySerial());
}

void PointerInput::move(Pointer who, double x, double y) {
  if (presses_.holds(who)) presses_.moved(who, stage_.hitButton(x, y));
}

bool PointerInput::up(Pointer who, double x, double y) {
  if (!presses_.holds(who)) return false;  // lifted with no press of its own
  auto aim = presses_.up(who, stage_.hitButton(x, y));
  if (aim) deliver_(*aim);
  return aim.has_value();
}

}  // namespace dd
