#include "match/score_board.h"

#include "shell/game.h"

namespace dd {

void showLastMatch(Game& g) {
  g.show("scorecounterAdisplay", g.s.match.scorecounterA);
  g.show("scorecounterBdisplay", g.s.match.scorecounterB);
  g.show("clubNameDisplay", g.s.clubName);
  g.show("clubNameoppDisplay", g.s.opponent.clubNameopp);
}

}  // namespace dd
