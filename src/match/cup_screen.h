// The cup screen: the round's opponent, drawn once per round, and the play button.
#pragma once

#include "state/cup_round.h"

namespace dd {
class Game;

// Draws the round's opponent from the round's club list, then fills the screen.
void drawCupOpponent(Game& g, CupRound round);
// Fills the cup screen: the club and its totals as they stand now, the opponent, the round.
void showCupScreen(Game& g);
// The play button: to the kick-off.
void cupPlay(Game& g);
}  // namespace dd
