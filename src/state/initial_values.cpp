#include "state/initial_values.h"

#include "state/stadium_facts.h"
#include "state/starting_squad.h"

namespace dd {

void clearBetOffers(GameState& s) {
  s.bet = BetSlip{};
  for (auto& offer : s.betOffers) offer = BetOffer{};
  s.betOffersDrawn = false;
}

void clearTrainingCampOffers(GameState& s) {
  for (auto& camp : s.campOffers) camp = TrainingCampOffer{};
  s.campOffersDrawn = false;
  s.campBought = false;
  s.campBonus = CampBonus{};
}

void clearTransferOffers(GameState& s) {
  // The placeholder offer; the buy screen draws real ones before showing any.
  for (auto& offer : s.transferOffers) offer = TransferOffer{SquadSlot{"Q", "Mibbs"}, 0};
  s.transferOffersDrawn = false;
}

void clearSaleQuotes(GameState& s) {
  for (auto& quote : s.saleQuotes) quote = SaleQuote{};
}

void setStartValues(GameState& s) {
  s.clubName = "FC Boca";
  s.gameMoney = 5000;
  s.performanceMood = 0;
  s.firstStartHintShown = false;
  s.resultComment = "";
  s.message = "Hej Mibbs";

  for (int i = s.squad.first(); i <= s.squad.last(); ++i) {
    const auto& start = kStartingSquad[static_cast<std::size_t>(i - 1)];
    auto& slot = s.squad[i];
    slot.position = start.position;
    slot.name = start.name;
    slot.fitness = start.fitness;
    slot.technique = start.technique;
    slot.shooting = start.shooting;
    slot.overview = start.overview;
    slot.mentality = start.mentality;
    slot.total = slot.fitness + slot.technique + slot.shooting + slot.overview + slot.mentality;
  }
  s.outField = HoldingArea{};
  s.inField = HoldingArea{};
  s.selectedSlot.reset();

  s.formation = "4-4-2";
  // The starting squad's line totals in 4-4-2; the opponent starts level with them.
  s.totals.defenseTotal = 863;
  s.totals.midfieldTotal = 714;
  s.totals.attackTotal = 325;
  s.totals.teamTotal = s.totals.defenseTotal + s.totals.midfieldTotal + s.totals.attackTotal;

  s.opponent.clubName = "";
  s.opponent.totals = s.totals;

  s.cup = CupState{};
  s.match.ranges = ChanceRanges{};

  clearBetOffers(s);
  clearTrainingCampOffers(s);
  clearTransferOffers(s);
  clearSaleQuotes(s);

  s.stadium = stadiumRecord(kStadiums[0]);
  for (int k = s.stadiumsForSale.first(); k <= s.stadiumsForSale.last(); ++k)
    s.stadiumsForSale[k] = stadiumRecord(kStadiums[static_cast<std::size_t>(k)]);
  s.stadiumOnSale = Stadium{"Mibbs", 0, 0, 0};
}

}  // namespace dd
