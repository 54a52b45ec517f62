// The two ends of a game, the trophy and the game-over screen, and the roads back to a new game.
#pragma once

namespace dd {
class Game;

// Trophy screen: to the restart relay (frame 167).
void playcup11(Game& g);
// Game-over screen: stops the play-time clock and goes to the initial-values step.
void playcup12(Game& g);
}  // namespace dd
