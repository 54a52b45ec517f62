// Frame 155, "playcup": every visit starts or continues the cup run.
#include "match/cup_screen.h"

#include "match/club_lists.h"
#include "match/cup_rounds.h"
#include "match/setups.h"
#include "shell/draws.h"
#include "shell/game.h"
#include "shell/navigation.h"
#include "shell/screen_table.h"

namespace dd {

void PlayCupFunk(Game& g, int n) {
  const ClubList& list = clubList(n);
  const Whole pick = drawWhole(g, static_cast<Whole>(list.size()));
  Opponent& opp = g.s.opponent;
  opp.clubNameopp = std::string(list[static_cast<std::size_t>(pick)]);
  // The same strength range in every round: the draw, not the round, makes a hard opponent.
  opp.defenseTotalopp = drawWhole(g, 1800, 100);
  opp.midfieldTotalopp = drawWhole(g, 1800, 100);
  opp.attackTotalopp = drawWhole(g, 1800, 100);
  opp.teamTotalopp = opp.defenseTotalopp + opp.midfieldTotalopp + opp.attackTotalopp;
  displayCupSiden(g);
}

void displayCupSiden(Game& g) {
  const GameState& s = g.s;
  g.show("clubNameDisplay", s.clubName);
  g.showLineTotals();
  g.show("clubNameoppDisplay", s.opponent.clubNameopp);
  g.show("defenseTotaloppDisplay", s.opponent.defenseTotalopp);
  g.show("midfieldTotaloppDisplay", s.opponent.midfieldTotalopp);
  g.show("attackTotaloppDisplay", s.opponent.attackTotalopp);
  g.show("teamTotaloppDisplay", s.opponent.teamTotalopp);
  g.show("whatCupFinalDisplay", s.cup.whatCupFinal);
}

void cupPlay(Game& g) {
  g.gotoFrame(kKickOffFrame);
}

void playcupSetup(Game& g, int /*frame*/) {
  g.stop();
  g.clearMessage();
  wireNavigationBar(g);
  CupState& cup = g.s.cup;
  if (cup.playCupUpdate == 1) {
    // A later visit in the same round, or a rematch: the same opponent.
    displayCupSiden(g);
  } else {
    if (cup.whatCupFinal.empty()) cup.whatCupFinal = kCupRounds.front().name;
    g.show("whatCupFinalDisplay", cup.whatCupFinal);
    const CupRound* round = cupRound(cup.whatCupFinal);
    PlayCupFunk(g, round ? round->clubList : kCupRounds.back().clubList);
  }
  g.wire("cupPlay_btn", "cupPlay", [&g] { cupPlay(g); });
  cup.playCupUpdate = 1;
  cup.CupEriGang = 1;
}

}  // namespace dd
