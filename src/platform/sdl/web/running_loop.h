// The event loop the page is running, for the browser test's hook.
#pragma once

#include "platform/sdl/event_loop.h"

namespace dd::sdl {

// Null before the loop starts and after it stopped.
const EventLoop* runningLoop();

}  // namespace dd::sdl
