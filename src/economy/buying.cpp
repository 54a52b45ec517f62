// Buying an offered player into the first free squad slot.
#include "economy/buying.h"

#include "economy/transfer_offers.h"
#include "shell/game.h"

namespace dd {

namespace {
// Only a slot in the market form ("" as its name) takes a bought player.
int firstFreeSlot(const GameState& s) {
  for (int i = s.spiller.first(); i <= s.spiller.last(); ++i)
    if (s.spiller[i].spiller.empty()) return i;
  return 0;
}

void buyInto(Game& g, int k, int i) {
  TransferOffer& offer = g.s.buyplayer[k];
  // The letter goes in whatever line the slot belongs to; the total is copied as drawn.
  g.s.spiller[i] =
      SquadSlot{offer.buyplayerP, offer.buyplayerName, offer.buyplayerF, offer.buyplayerT,
                offer.buyplayerS, offer.buyplayerO,    offer.buyplayerM, offer.buyplayerTo};
  g.s.gameMoney -= offer.buyprice;
  g.say("Congratulations, you bought " + offer.buyplayerName);
  offer = TransferOffer{"", "", 0, 0, 0, 0, 0, 0, 0};
  buyplayerDisplayFunk(g, k);
}
}  // namespace

void buyplayerFunk(Game& g, int k) {
  const TransferOffer& offer = g.s.buyplayer[k];
  const int slot = firstFreeSlot(g.s);
  if (offer.buyplayerName.empty() || g.s.gameMoney < offer.buyprice || slot == 0) {
    if (g.s.gameMoney < offer.buyprice)
      g.say("You can`t afford to buy " + offer.buyplayerName);
    else if (offer.buyplayerName.empty())
      g.say("This spot is empty!");
    else
      g.say(
          "Your team has no room for another player. Sell one of your players before you can "
          "buy " +
          offer.buyplayerName);
  } else {
    buyInto(g, k, slot);
  }
  g.updateTac();
}

}  // namespace dd
