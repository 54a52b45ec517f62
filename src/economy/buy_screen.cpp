// The buy screen: three offers drawn at the first entry of a match period,
// priced by the tiers of their totals, then raised by the stadium bonus.
#include <string>

#include "economy/buying.h"
#include "economy/setups.h"
#include "economy/transfer_offers.h"
#include "shell/game.h"
#include "shell/navigation.h"

namespace dd {

namespace {
// The first slot in the team-page form becomes free for a purchase, one per entry.
void releaseOneEmptySlot(GameState& state) {
  for (auto& slot : state.squad) {
    if (slot.position == Position::TeamPageEmpty) {
      slot.position = Position::MarketEmpty;
      slot.name = kMarketEmptyName;
      return;
    }
  }
}
}  // namespace

void buyPlayersSetup(Game& g, int /*frame*/) {
  g.stop();
  g.clearMessage();
  wireNavigationBar(g);
  releaseOneEmptySlot(g.state);
  const bool fresh = !g.state.transferOffersDrawn;
  // All three players are drawn before any price: the random draws come in that order.
  for (int k = 1; k <= g.state.transferOffers.last(); ++k) {
    if (fresh) drawTransferOffer(g, k);
    showOfferFields(g, k);
  }
  g.show(kMoneyField, g.state.gameMoney);
  for (int k = 1; k <= g.state.transferOffers.last(); ++k) {
    const std::string n = std::to_string(k);
    g.wire("buyplayer" + n + "_btn", "buyplayerFunk" + n, [&g, k] { buyOffer(g, k); });
  }
  for (int k = 1; k <= g.state.transferOffers.last(); ++k) {
    if (fresh)
      drawOfferPrice(g, k);
    else
      showOfferPrice(g, k);
  }
  // Still sees the flag at 0 on a fresh draw: the bonus is added once.
  addStadiumBonus(g);
  g.state.transferOffersDrawn = true;
}

}  // namespace dd
