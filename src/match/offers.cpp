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
  auto& offer = g.s.betOffer[k];
  Whole spread = kStrengthSpread[static_cast<std::size_t>(k - 1)];
  offer.PlayDollarTXT = std::string(clubList(k)[static_cast<std::size_t>(drawWhole(g, 20))]);
  offer.defenseTotalClubTXT = drawWhole(g, spread, 100);
  offer.midfieldTotalClubTXT = drawWhole(g, spread, 100);
  offer.attackTotalClubTXT = drawWhole(g, spread, 100);
  offer.teamTotalClubTXT =
      offer.defenseTotalClubTXT + offer.midfieldTotalClubTXT + offer.attackTotalClubTXT;
  offer.oddsTXT = oddsForTeamTotal(offer.teamTotalClubTXT);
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
constexpr int kOffers = decltype(GameState::betOffer)::last();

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

void displayDollarsiden(Game& g) {
  g.show("betMoneyDisplay", g.s.bet.betMoney);
  g.show("gameMoneyDisplay", g.s.gameMoney);
  for (int k = 1; k <= kOffers; ++k) {
    const auto& offer = g.s.betOffer[k];
    const OfferFields& field = offerFields()[static_cast<std::size_t>(k - 1)];
    g.show(field.club, offer.PlayDollarTXT);
    g.show(field.defense, offer.defenseTotalClubTXT);
    g.show(field.midfield, offer.midfieldTotalClubTXT);
    g.show(field.attack, offer.attackTotalClubTXT);
    g.show(field.team, offer.teamTotalClubTXT);
    g.show(field.odds, offer.oddsTXT);
  }
}

void playdollarSetup(Game& g, int /*frame*/) {
  g.stop();
  g.say(
      "Place a minimum bet of 100 or a maximum bet of 1000 and click on the club you like to play "
      "against. The match will start immediately after.");
  wireNavigationBar(g);
  g.show("betMoneyDisplay", g.s.bet.betMoney);
  g.show("gameMoneyDisplay", g.s.gameMoney);
  if (g.s.PlayDollarUpdate == 0) {
    g.s.PlayDollarUpdate = 1;
    for (int k = 1; k <= g.s.betOffer.last(); ++k) drawOffer(g, k);
  }
  displayDollarsiden(g);
  for (int k = 1; k <= kOffers; ++k) {
    const OfferFields& own = offerFields()[static_cast<std::size_t>(k - 1)];
    g.wire(own.button, own.handler, [&g, k] { playDollarTeam(g, k); });
  }
  g.wire("playDollarPilOp_btn", "betUpFunk", [&g] { betUpFunk(g); });
  g.wire("playDollarPilNed_btn", "betDownFunk", [&g] { betDownFunk(g); });
}

}  // namespace dd
