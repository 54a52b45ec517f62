#include "match/after_match_reset.h"

#include "shell/game.h"
#include "state/initial_values.h"

namespace dd {

void resetAfterMatch(Game& g) {
  GameState& state = g.state;
  // The last prize outlasts the match; only the next club press overwrites it.
  Whole prize = state.bet.prize;
  clearBetOffers(state);
  state.bet.prize = prize;
  clearTrainingCampOffers(state);
  clearTransferOffers(state);
  clearSaleQuotes(state);
  g.recomputeLineTotals();  // now without the camp bonus
}

}  // namespace dd
