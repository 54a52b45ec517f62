#include "match/score_board.h"

#include "shell/game.h"

namespace dd {

void showLastMatch(Game& g) {
  g.show("scorecounterAdisplay", g.state.match.clubGoals);
  g.show("scorecounterBdisplay", g.state.match.opponentGoals);
  g.show("clubNameDisplay", g.state.clubName);
  g.show("clubNameoppDisplay", g.state.opponent.clubName);
}

}  // namespace dd
