// Every game variable of the program, grouped by record; nothing of it is saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/scheduler.h"
#include "state/economy_scratch.h"
#include "state/family.h"
#include "state/match_state.h"
#include "state/records.h"

namespace dd {

struct GameState {
  // Club, money and messages.
  std::string clubName;
  Whole gameMoney = 0;
  Whole performanceMood = 0;
  Whole startMessage = 0;  // 0 while the first-start hint is still due
  std::string resultComment;
  std::string dyntxterror;  // the message line's text

  // Squad: slots 1 to 11 the line-up (1 the keeper's place), 12 to 16 the bench.
  Family<SquadSlot, 16> spiller;
  HoldingArea ud;                     // the Out-field
  HoldingArea ind;                    // the In-field
  Family<std::string, 11> ud_btntxt;  // selection marks of the line-up slots
  Family<SquadSlot, 16> tem;          // scratch of a swap of two slots

  // Formation, line totals and camp bonus.
  std::string tactic;
  LineTotals totals;
  CampBonus camp;
  // Further line additions that nothing changes (always 0).
  Whole trainingdefense = 0, trainingmidfield = 0, trainingattack = 0;

  Opponent opponent;
  CupState cup;
  BetSlip bet;
  Family<BetOffer, 5> betOffer;
  Whole PlayDollarUpdate = 0;

  Family<TrainingCampOffer, 4> trainCamp;
  Whole TrainCamplistUpdate = 0;
  Whole trainingCampTaken = 0;

  Family<TransferOffer, 3> buyplayer;
  Whole buylistUpdate = 0;

  Family<SaleQuote, 16> sale;

  Stadium stadion;  // the own stadium
  Family<Stadium, 5> stadionForSale;
  Stadium stadionSell;  // the stadium-sell screen's record

  // Play-time clock.
  std::optional<TimerId> countdownTimer;
  std::int32_t startTime = 0;

  MatchState match;
  EconomyScratch economyScratch;
};

}  // namespace dd
