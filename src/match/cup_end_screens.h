// The two ends of a game, the trophy and the game-over screen, and the roads back to a new game.
#pragma once

namespace dd {
class Game;

// Trophy screen: to the restart relay.
void restartFromTrophy(Game& g);
// Game-over screen: stops the play-time clock and goes to the initial-values step.
void restartFromGameOver(Game& g);
}  // namespace dd
