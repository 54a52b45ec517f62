#pragma once

namespace dd {
class Game;

// The result screen's leaving step: removes the dollar bill's tick handlers.
void resultLeavingStep(Game& g);
}  // namespace dd
