#pragma once

namespace dd {
class Game;

// The team-and-tactic screen cannot be left while a holding area holds a
// player: refuses with its message and returns false.
bool holdingAreaGuard(Game& g);
}  // namespace dd
