// The cup screen: the round's opponent, drawn once per round, and the play button.
#pragma once

namespace dd {
class Game;

// Draws the opponent of round n from club list n, then fills the screen.
void drawCupOpponent(Game& g, int n);
// Fills the cup screen: the club and its totals as they stand now, the opponent, the round.
void showCupScreen(Game& g);
// The play button: to the kick-off.
void cupPlay(Game& g);
}  // namespace dd
