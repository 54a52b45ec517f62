/*
 * Start values are written field by field into an existing game state, and four smaller resets
 * then clear the offers, quotes and camp bonus. The play-time clock's handle is left untouched:
 * initialValuesStep still needs it afterwards to destroy the running timer, so replacing the whole
 * state with a fresh one would lose that timer.
 */
#include "state/initial_values.h"

#include "state/stadium_facts.h"
#include "state/starting_squad.h"

namespace dd {

void clearBetOffers(GameState& state) {
  state.bet = BetSlip{};
  for (auto& offer : state.betOffers) offer = BetOffer{};
  state.betOffersDrawn = false;
}

void clearTrainingCampOffers(GameState& state) {
  for (auto& camp : state.campOffers) camp = TrainingCampOffer{};
  state.campOffersDrawn = false;
  state.campBought = false;
  // This bonus is part of what computeLineTotals adds up, so totals already stored keep the old
  // bonus until they are recomputed.
  state.campBonus = CampBonus{};
}

void clearTransferOffers(GameState& state) {
  // The placeholder offer; the buy screen draws real ones before showing any.
  for (auto& offer : state.transferOffers)
    offer = TransferOffer{SquadSlot{Position::Undrawn, "Mibbs"}, 0};
  state.transferOffersDrawn = false;
}

void clearSaleQuotes(GameState& state) {
  for (auto& quote : state.saleQuotes) quote = SaleQuote{};
}

void setStartValues(GameState& state) {
  state.clubName = "FC Boca";
  state.gameMoney = 5000;
  state.performanceMood = 0;
  state.firstStartHintShown = false;
  state.resultComment = "";
  state.message = "Hej Mibbs";

  for (int i = state.squad.first(); i <= state.squad.last(); ++i) {
    const auto& start = kStartingSquad[static_cast<std::size_t>(i - 1)];
    auto& slot = state.squad[i];
    slot.position = start.position;
    slot.name = start.name;
    slot.fitness = start.fitness;
    slot.technique = start.technique;
    slot.shooting = start.shooting;
    slot.overview = start.overview;
    slot.mentality = start.mentality;
    slot.total = slot.fitness + slot.technique + slot.shooting + slot.overview + slot.mentality;
  }
  state.outField = HoldingArea{};
  state.inField = HoldingArea{};
  state.selectedSlot.reset();

  state.formation = Formation::FourFourTwo;
  // The starting squad's line totals in 4-4-2; the opponent starts level with them.
  state.totals.defenseTotal = 863;
  // The three line figures are constants, not sums taken from the slots filled above, so changing
  // the starting squad or formation means changing them too. Together they make 1902.
  state.totals.midfieldTotal = 714;
  state.totals.attackTotal = 325;
  state.totals.teamTotal =
      state.totals.defenseTotal + state.totals.midfieldTotal + state.totals.attackTotal;

  state.opponent.clubName = "";
  // This copies the totals, so it has to come after they are set.
  state.opponent.totals = state.totals;

  state.cup = CupState{};
  state.match.ranges = ChanceRanges{};

  clearBetOffers(state);
  clearTrainingCampOffers(state);
  clearTransferOffers(state);
  clearSaleQuotes(state);

  state.stadium = stadiumRecord(kStadiums[0]);
  // Row 0 is the club's own stadium, so k indexes the table directly and rows 1 to 5 go on sale.
  for (int k = state.stadiumsForSale.first(); k <= state.stadiumsForSale.last(); ++k)
    state.stadiumsForSale[k] = stadiumRecord(kStadiums[static_cast<std::size_t>(k)]);
  state.stadiumOnSale = Stadium{"Mibbs", 0, 0, 0};
}

}  // namespace dd
