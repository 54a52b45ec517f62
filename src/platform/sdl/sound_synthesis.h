// The library sounds, made at start-up from noise and tones: no sound files ship.
#pragma once

#include <string_view>
#include <vector>

namespace dd::sdl {

// Mono samples in [-1, 1] of the library sound `name`, as long as the library
// says; empty for a name the library does not have.
std::vector<float> synthesise(std::string_view name, int sampleRate);

}  // namespace dd::sdl
