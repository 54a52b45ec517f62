// The game's whole-number draws, each made from one uniform draw of the game's Random.
#pragma once

#include <algorithm>
#include <cmath>

#include "shell/game.h"

namespace dd {

// A whole number from `lowest` to `lowest + n - 1`: floor(u x n) plus the lowest value.
inline Whole drawWhole(Game& g, Whole n, Whole lowest = 0) {
  auto index = static_cast<Whole>(std::floor(g.draw() * static_cast<double>(n)));
  return lowest + std::clamp<Whole>(index, 0, n - 1);
}

// A die of n faces, 1 to n. ceil(u x n) alone shows 0 when u is exactly 0, a face no
// die has, so the lowest face is 1.
inline Whole rollDie(Game& g, Whole n) {
  return std::max<Whole>(1, static_cast<Whole>(std::ceil(g.draw() * static_cast<double>(n))));
}

}  // namespace dd
