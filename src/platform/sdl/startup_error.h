// A start-up failure of the desktop front end: one sentence naming what is missing.
#pragma once

#include <stdexcept>

namespace dd::sdl {

struct StartupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace dd::sdl
