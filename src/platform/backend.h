// The seam between the game and whatever runs it: the headless backend (virtual time,
// recording services, the null platform of tests and tools) or the SDL one (a window,
// the real clock). A tool or test that only starts the game and lets it run takes this.
#pragma once

#include <cstdint>

#include "platform/pointer_input.h"
#include "platform/services_bundle.h"

namespace dd {

class Backend {
 public:
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;
  virtual ~Backend() = default;

  // Everything the game reaches of its platform, the stage and its clock among them.
  virtual Services services() = 0;
  // The player's pointers on the stage: where the backend's taps go, and where a driver or
  // test plays its own.
  virtual PointerInput& pointers() = 0;
  // Lets `ms` of the backend's own time pass, running every timer, frame tick, clip and
  // input due on the way. Returns false once the player has closed the game.
  virtual bool runFor(std::uint64_t ms) = 0;

 protected:
  Backend() = default;
};

}  // namespace dd
