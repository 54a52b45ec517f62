// Every game variable of the program, grouped by record; nothing of it is saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/scheduler.h"
#include "state/family.h"
#include "state/formations.h"
#include "state/match_state.h"
#include "state/records.h"

namespace dd {

struct GameState {
  // Club, money and messages.
  std::string clubName;
  Whole gameMoney = 0;
  Whole performanceMood = 0;
  bool firstStartHintShown = false;  // once a game
  std::string resultComment;
  std::string message;  // the message line's text

  // Squad: slots 1 to 11 the line-up (1 the keeper's place), 12 to 16 the bench.
  Family<SquadSlot, 16> squad;
  HoldingArea outField;
  HoldingArea inField;
  std::optional<int> selectedSlot;  // a line-up slot picked for a swap or for the Out-field

  // Formation, line totals and camp bonus.
  Formation formation = Formation::FourFourTwo;
  LineTotals totals;
  CampBonus campBonus;

  Opponent opponent;
  CupState cup;
  BetSlip bet;
  Family<BetOffer, 5> betOffers;
  bool betOffersDrawn = false;  // each flag: drawn for this match period

  Family<TrainingCampOffer, 4> campOffers;
  bool campOffersDrawn = false;
  bool campBought = false;

  Family<TransferOffer, 3> transferOffers;
  bool transferOffersDrawn = false;

  Family<SaleQuote, 16> saleQuotes;

  Stadium stadium;  // the club's own
  Family<Stadium, 5> stadiumsForSale;
  Stadium stadiumOnSale;  // the stadium-sell screen's record

  std::optional<TimerId> playTimeClock;
  std::int32_t playStartTime = 0;

  MatchState match;
};

}  // namespace dd
