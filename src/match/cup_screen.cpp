// The cup screen: every visit starts or continues the cup run.
#include "match/cup_screen.h"

#include "match/club_lists.h"
#include "match/cup_rounds.h"
#include "match/setups.h"
#include "shell/draws.h"
#include "shell/game.h"
#include "shell/home_screen.h"
#include "shell/navigation.h"
#include "shell/screen_table.h"

namespace dd {

namespace {
constexpr std::string_view kRoundField = "whatCupFinalDisplay";
}  // namespace

void drawCupOpponent(Game& g, CupRound round) {
  const ClubList& list = clubList(rulesOf(round).clubList);
  const Whole pick = drawWhole(g, static_cast<Whole>(list.size()));
  Opponent& opponent = g.state.opponent;
  opponent.clubName = std::string(list[static_cast<std::size_t>(pick)]);
  // The same strength range in every round: the draw, not the round, makes a hard opponent.
  LineTotals& totals = opponent.totals;
  totals.defenseTotal = drawWhole(g, 1800, 100);
  totals.midfieldTotal = drawWhole(g, 1800, 100);
  totals.attackTotal = drawWhole(g, 1800, 100);
  totals.teamTotal = totals.defenseTotal + totals.midfieldTotal + totals.attackTotal;
  showCupScreen(g);
}

void showCupScreen(Game& g) {
  const GameState& state = g.state;
  g.show(kClubNameField, state.clubName);
  showLineTotals(g);
  g.show(kOpponentNameField, state.opponent.clubName);
  g.show("defenseTotaloppDisplay", state.opponent.totals.defenseTotal);
  g.show("midfieldTotaloppDisplay", state.opponent.totals.midfieldTotal);
  g.show("attackTotaloppDisplay", state.opponent.totals.attackTotal);
  g.show("teamTotaloppDisplay", state.opponent.totals.teamTotal);
  g.show(kRoundField, nameOf(*state.cup.round));
}

void cupPlay(Game& g) {
  g.gotoFrame(kKickOffFrame);
}

void cupScreenSetup(Game& g, int /*frame*/) {
  g.stop();
  g.clearMessage();
  wireNavigationBar(g);
  CupState& cup = g.state.cup;
  if (cup.opponentDrawn) {
    // A later visit in the same round, or a rematch: the same opponent.
    showCupScreen(g);
  } else {
    if (!cup.round) cup.round = CupRound::EighthFinal;  // the first visit starts the cup run
    g.show(kRoundField, nameOf(*cup.round));
    drawCupOpponent(g, *cup.round);
  }
  g.wire("cupPlay_btn", "cupPlay", [&g] { cupPlay(g); });
  cup.opponentDrawn = true;
}

}  // namespace dd
