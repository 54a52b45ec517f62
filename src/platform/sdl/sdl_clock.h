// The real clock: milliseconds since the clock was made.
#pragma once

#include <SDL.h>

#include "platform/clock.h"

namespace dd::sdl {

class SdlClock : public Clock {
 public:
  SdlClock() : start_(SDL_GetTicks64()) {}
  std::uint64_t nowMs() const override { return SDL_GetTicks64() - start_; }

 private:
  Uint64 start_;
};

}  // namespace dd::sdl
