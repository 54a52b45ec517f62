// Buying an offered player into the first free squad slot.
#include "economy/buying.h"

#include "economy/transfer_offers.h"
#include "shell/game.h"
#include "squad/formation.h"

namespace dd {

namespace {
// Only a slot in the market form ("" as its name) takes a bought player.
int firstFreeSlot(const GameState& state) {
  for (int i = state.squad.first(); i <= state.squad.last(); ++i)
    if (state.squad[i].name.empty()) return i;
  return 0;
}

void buyInto(Game& g, int k, int i) {
  TransferOffer& offer = g.state.transferOffers[k];
  // The letter goes in whatever line the slot belongs to; the total is copied as drawn.
  g.state.squad[i] = offer.player;
  g.state.gameMoney -= offer.price;
  g.say("Congratulations, you bought " + offer.player.name);
  offer = TransferOffer{};
  showOfferAndMoney(g, k);
}
}  // namespace

void buyOffer(Game& g, int k) {
  const TransferOffer& offer = g.state.transferOffers[k];
  const int slot = firstFreeSlot(g.state);
  if (offer.player.name.empty() || g.state.gameMoney < offer.price || slot == 0) {
    if (g.state.gameMoney < offer.price)
      g.say("You can`t afford to buy " + offer.player.name);
    else if (offer.player.name.empty())
      g.say("This spot is empty!");
    else
      g.say(
          "Your team has no room for another player. Sell one of your players before you can "
          "buy " +
          offer.player.name);
  } else {
    buyInto(g, k, slot);
  }
  recomputeLineTotals(g);
}

}  // namespace dd
