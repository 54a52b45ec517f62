/*
 * Copies the two goal counts and the two club names from the game state into their fields.
 */
#include "match/score_board.h"

#include "shell/game.h"

namespace dd {

void showLastMatch(Game& g) {
  g.show(kClubGoalsField, g.state.match.clubGoals);
  g.show(kOpponentGoalsField, g.state.match.opponentGoals);
  g.show(kClubNameField, g.state.clubName);
  g.show(kOpponentNameField, g.state.opponent.clubName);
}

}  // namespace dd
