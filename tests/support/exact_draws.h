// Uniform draws chosen for the whole number the game makes of them.
#pragma once

#include "state/game_state.h"

namespace dd::testing {

// The draw that drawWhole(g, n, lowest) turns into `value`: the middle of its
// slice of [0, 1), so a die of n faces (rollDie) shows `value` for lowest 1 too.
inline double drawGiving(Whole value, Whole n, Whole lowest = 0) {
  return (static_cast<double>(value - lowest) + 0.5) / static_cast<double>(n);
}
// The draw that drawWhole(g, n) turns into its highest value, n - 1.
inline double highest(Whole n) {
  return drawGiving(n - 1, n);
}

}  // namespace dd::testing
