// The economy's uniform draws: floor(u x n) plus the lowest value.
#pragma once

#include <algorithm>
#include <cmath>

#include "shell/game.h"

namespace dd {

// A whole number from `lowest` to `lowest + n - 1`, from one draw of the game's random source.
inline Whole drawWhole(Game& g, Whole n, Whole lowest = 0) {
  auto index = static_cast<Whole>(std::floor(g.draw() * static_cast<double>(n)));
  return lowest + std::clamp<Whole>(index, 0, n - 1);
}

}  // namespace dd
