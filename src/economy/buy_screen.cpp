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
void releaseOneEmptySlot(GameState& s) {
  for (auto& slot : s.spiller) {
    if (slot.p == kTeamPageEmpty) {
      slot.p = kMarketEmpty;
      slot.spiller = kMarketEmpty;
      return;
    }
  }
}
}  // namespace

void buyplayersSetup(Game& g, int /*frame*/) {
  g.stop();
  g.clearMessage();
  wireNavigationBar(g);
  releaseOneEmptySlot(g.s);
  const bool fresh = g.s.buylistUpdate == 0;
  // All three players are drawn before any price: the random draws come in that order.
  for (int k = 1; k <= g.s.buyplayer.last(); ++k) {
    if (fresh) drawTransferOffer(g, k);
    showOfferFields(g, k);
  }
  g.show("gameMoneyDisplay", g.s.gameMoney);
  for (int k = 1; k <= g.s.buyplayer.last(); ++k) {
    const std::string n = std::to_string(k);
    g.wire("buyplayer" + n + "_btn", "buyplayerFunk" + n, [&g, k] { buyplayerFunk(g, k); });
  }
  for (int k = 1; k <= g.s.buyplayer.last(); ++k) {
    if (fresh)
      buyPricefunc(g, k);
    else
      g.show("buyprice" + std::to_string(k) + "Display", g.s.buyplayer[k].buyprice);
  }
  // Still sees the flag at 0 on a fresh draw: the bonus is added once.
  stadionRankingFunction(g);
  g.s.buylistUpdate = 1;
}

}  // namespace dd
