#include "state/initial_values.h"

#include "state/stadium_facts.h"
#include "state/starting_squad.h"

namespace dd {

void clearBetOffers(GameState& s) {
  s.bet = BetSlip{};
  for (auto& offer : s.betOffer) offer = BetOffer{};
  s.PlayDollarUpdate = 0;
}

void clearTrainingCampOffers(GameState& s) {
  for (auto& camp : s.trainCamp) camp = TrainingCampOffer{};
  s.TrainCamplistUpdate = 0;
  s.trainingCampTaken = 0;
  s.camp = CampBonus{};
}

void clearTransferOffers(GameState& s) {
  // The placeholder offer; the buy screen draws real ones before showing any.
  for (auto& offer : s.buyplayer) offer = TransferOffer{"Mibbs", "Q", 0, 0, 0, 0, 0, 0, 0};
  s.buylistUpdate = 0;
}

void clearSaleQuotes(GameState& s) {
  for (auto& quote : s.sale) quote = SaleQuote{};
}

void setStartValues(GameState& s) {
  s.clubName = "FC Boca";
  s.gameMoney = 5000;
  s.performanceMood = 0;
  s.startMessage = 0;
  s.resultComment = "";
  s.dyntxterror = "Hej Mibbs";

  for (int i = s.spiller.first(); i <= s.spiller.last(); ++i) {
    const auto& start = kStartingSquad[static_cast<std::size_t>(i - 1)];
    auto& slot = s.spiller[i];
    slot.p = start.p;
    slot.spiller = start.spiller;
    slot.f = start.f;
    slot.t = start.t;
    slot.s = start.s;
    slot.o = start.o;
    slot.m = start.m;
    slot.to = slot.f + slot.t + slot.s + slot.o + slot.m;
  }
  s.ud = HoldingArea{};
  s.ind = HoldingArea{};
  for (auto& mark : s.ud_btntxt) mark = "";
  for (auto& scratch : s.tem) scratch = SquadSlot{};

  s.tactic = "4-4-2";
  // The starting squad's line totals in 4-4-2; the opponent starts level with them.
  s.totals.defenseTotal = 863;
  s.totals.midfieldTotal = 714;
  s.totals.attackTotal = 325;
  s.totals.teamTotal = s.totals.defenseTotal + s.totals.midfieldTotal + s.totals.attackTotal;
  s.trainingdefense = s.trainingmidfield = s.trainingattack = 0;

  s.opponent.clubNameopp = "";
  s.opponent.defenseTotalopp = 863;
  s.opponent.midfieldTotalopp = 714;
  s.opponent.attackTotalopp = 325;
  s.opponent.teamTotalopp =
      s.opponent.defenseTotalopp + s.opponent.midfieldTotalopp + s.opponent.attackTotalopp;

  s.cup = CupState{};
  s.match.ranges = ChanceRanges{};

  clearBetOffers(s);
  clearTrainingCampOffers(s);
  clearTransferOffers(s);
  clearSaleQuotes(s);

  s.stadion = stadiumRecord(kStadiums[0]);
  for (int k = s.stadionForSale.first(); k <= s.stadionForSale.last(); ++k)
    s.stadionForSale[k] = stadiumRecord(kStadiums[static_cast<std::size_t>(k)]);
  s.stadionSell = Stadium{"Mibbs", 0, 0, 0};
}

}  // namespace dd
