// nulstilVariablerne: after every match the per-match offers, the stake and the camp bonus go,
// so their screens draw fresh ones at the next visit.
#include "shell/game.h"
#include "state/initial_values.h"

namespace dd {

void Game::nulstilVariablerne() {
  // The last prize outlasts the match; only the next club press overwrites it.
  Whole wonBet = s.bet.wonBet;
  clearBetOffers(s);
  s.bet.wonBet = wonBet;
  clearTrainingCampOffers(s);
  clearTransferOffers(s);
  clearSaleQuotes(s);
  alletaktikker();  // now without the camp bonus
}

}  // namespace dd
