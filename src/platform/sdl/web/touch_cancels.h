// A touch that the browser cancels (the system took it for a scroll, a notification
// shade, a call) must not act, but SDL reports a touchcancel as an ordinary lift.
#pragma once

namespace dd::sdl {

// From now on every touchcancel on the canvas first queues the event loop's
// touchCancelledEvent for each finger it ends, ahead of the lift SDL makes of it.
void watchTouchCancels();

}  // namespace dd::sdl
