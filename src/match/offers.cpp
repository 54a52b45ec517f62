// The five $$$ offers: drawn at the first visit after a match, shown unchanged until the next.
#include "match/offers.h"

#include <array>

#include "match/club_lists.h"
#include "match/setups.h"
#include "shell/draws.h"
#include "shell/game.h"
#include "shell/navigation.h"
#include "shell/numbered.h"

namespace dd {

namespace {

constexpr std::string_view kStakeField = "betMoneyDisplay";

// The spread of each offer's three strengths: floor(u x R) + 100.
constexpr std::array<Whole, 5> kStrengthSpread{1800, 2000, 1500, 2000, 1500};

struct OddsBand {
  Whole from;
  Whole odds;
};
constexpr std::array<OddsBand, 8> kOddsTable{
    {{4500, 20}, {4000, 14}, {3500, 10}, {3000, 8}, {2500, 6}, {2000, 4}, {1500, 3}, {0, 2}}};

// Offer k: a club of list k, its three strengths and their total, then the odds of that
// total; the screen is shown once all five are drawn.
void drawOffer(Game& g, int k) {
  auto& offer = g.state.betOffers[k];
  Whole spread = kStrengthSpread[static_cast<std::size_t>(k - 1)];
  offer.clubName = std::string(clubList(k)[static_cast<std::size_t>(drawWhole(g, 20))]);
  offer.totals.defenseTotal = drawWhole(g, spread, 100);
  offer.totals.midfieldTotal = drawWhole(g, spread, 100);
  offer.totals.attackTotal = drawWhole(g, spread, 100);
  offer.totals.teamTotal =
      offer.totals.defenseTotal + offer.totals.midfieldTotal + offer.totals.attackTotal;
  offer.odds = oddsForTeamTotal(offer.totals.teamTotal);
}

}  // namespace

Whole oddsForTeamTotal(Whole teamTotal) {
  for (const auto& band : kOddsTable)
    if (teamTotal >= band.from) return band.odds;
  return kOddsTable.back().odds;
}

namespace {
// Each offer's six fields, its button and the button's handler, named once: the screen is
// redrawn on every visit and stake, and wired again on every visit.
struct OfferFields {
  std::string club, defense, midfield, attack, team, odds;
  std::string button, handler;
};
constexpr int kOffers = decltype(GameState::betOffers)::last();

const std::array<OfferFields, kOffers>& offerFields() {
  static const auto fields = [] {
    std::array<OfferFields, kOffers> all;
    for (int k = 1; k <= kOffers; ++k)
      all[static_cast<std::size_t>(k - 1)] = {numbered("PlayDollar", k, "TXTDisplay"),
                                              numbered("defenseTotalClub", k, "TXTDisplay"),
                                              numbered("midfieldTotalClub", k, "TXTDisplay"),
                                              numbered("attackTotalClub", k, "TXTDisplay"),
                                              numbered("teamTotalClub", k, "TXTDisplay"),
                                              numbered("odds", k, "TXTDisplay"),
                                              numbered("playDollarTxt", k, "_btn"),
                                              numbered("playDollar", k, "Team")};
    return all;
  }();
  return fields;
}
}  // namespace

void showBetScreen(Game& g) {
  g.show(kStakeField, g.state.bet.stake);
  g.show(kMoneyField, g.state.gameMoney);
  for (int k = 1; k <= kOffers; ++k) {
    const auto& offer = g.state.betOffers[k];
    const OfferFields& field = offerFields()[static_cast<std::size_t>(k - 1)];
    g.show(field.club, offer.clubName);
    g.show(field.defense, offer.totals.defenseTotal);
    g.show(field.midfield, offer.totals.midfieldTotal);
    g.show(field.attack, offer.totals.attackTotal);
    g.show(field.team, offer.totals.teamTotal);
    g.show(field.odds, offer.odds);
  }
}

void betScreenSetup(Game& g, int /*frame*/) {
  g.stop();
  g.say(
      "Place a minimum bet of 100 or a maximum bet of 1000 and click on the club you like to play "
      "against. The match will start immediately after.");
  wireNavigationBar(g);
  g.show(kStakeField, g.state.bet.stake);
  g.show(kMoneyField, g.state.gameMoney);
  if (!g.state.betOffersDrawn) {
    g.state.betOffersDrawn = true;
    for (int k = 1; k <= g.state.betOffers.last(); ++k) drawOffer(g, k);
  }
  showBetScreen(g);
  for (int k = 1; k <= kOffers; ++k) {
    const OfferFields& own = offerFields()[static_cast<std::size_t>(k - 1)];
    g.wire(own.button, own.handler, [&g, k] { betOnOffer(g, k); });
  }
  g.wire("playDollarPilOp_btn", "betUpFunk", [&g] { raiseStake(g); });
  g.wire("playDollarPilNed_btn", "betDownFunk", [&g] { lowerStake(g); });
}

}  // namespace dd
