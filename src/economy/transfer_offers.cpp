// The transfer offers' draw, price tiers and stadium bonus.
#include "economy/transfer_offers.h"

#include <limits>
#include <string>

#include "economy/name_pools.h"
#include "shell/draws.h"
#include "shell/game.h"
#include "shell/numbered.h"
#include "squad/position_letters.h"

namespace dd {

namespace {
// A price tier: totals below `below` cost `base` plus a draw of `range` dollars.
struct PriceTier {
  // `below` is exclusive: a total equal to it belongs to the next tier.
  Whole below, base, range;
};
// Rows must stay in ascending order of `below`, because the first match wins. A total of 100 fails
// the first row and takes the second, for a price of 200 to 1199. The last row's limit is the
// largest Whole, so it catches totals from 400 up.
constexpr std::array<PriceTier, 7> kPriceTiers{{
    {100, 100, 500},
    {150, 200, 1000},
    {200, 300, 3000},
    {250, 400, 5000},
    {300, 400, 10000},
    {400, 400, 15000},
    {std::numeric_limits<Whole>::max(), 400, 20000},
}};
}  // namespace

// Sets the total to zero and sums it again while drawing, so nothing is left over from an earlier
// offer. Skills of 40, 55, 70, 20 and 65 give 250. The order of kOfferSkills is also the order of
// the draws.
void drawTransferOffer(Game& g, int k) {
  drawPositionAndName(g, k);
  SquadSlot& player = g.state.transferOffers[k].player;
  player.total = 0;
  for (const OfferSkill& skill : kOfferSkills) {
    player.*skill.field = drawWhole(g, 100);
    player.total += player.*skill.field;
  }
}

// The price follows the total as it stands at the call. A total of 250 is not below 250, so it
// takes the row for 300 and costs 400 to 10399.
void drawOfferPrice(Game& g, int k) {
  TransferOffer& offer = g.state.transferOffers[k];
  for (const PriceTier& tier : kPriceTiers) {
    if (offer.player.total < tier.below) {
      offer.price = drawWhole(g, tier.range, tier.base);
      // Without the break, each later tier would also match, draw again and overwrite the price.
      break;
    }
  }
  showOfferPrice(g, k);
}

// Reads the drawn flag but does not set it, so the caller must set it only after this call; set
// earlier, it would suppress the bonus. The bonus is added onto the stored skills, so it belongs
// to one call per draw. The fields are shown in either case, while the price is neither changed
// nor shown.
void addStadiumBonus(Game& g) {
  const Whole rating = g.state.stadium.rating;
  const bool fresh = !g.state.transferOffersDrawn;
  for (int k = 1; k <= g.state.transferOffers.last(); ++k) {
    // A rating outside 1 to 5 leaves the drawn skills and their total as they are.
    if (fresh && rating >= 1 && rating <= 5) {
      SquadSlot& player = g.state.transferOffers[k].player;
      // The total is summed again from zero so that it still equals its five skills. With rating 3
      // each skill gains 30 and the total 150. Skills may pass 99: a 99 with rating 5 becomes 149.
      player.total = 0;
      for (const OfferSkill& skill : kOfferSkills) {
        player.*skill.field += 10 * rating;
        player.total += player.*skill.field;
      }
    }
    showOfferFields(g, k);
  }
}

// Only reads the offer, so it can be called again whenever the skills or the total change.
void showOfferFields(Game& g, int k) {
  const SquadSlot& player = g.state.transferOffers[k].player;
  g.show(numbered("buyplayerP", k, "Display"), positionLetter(player.position));
  g.show(numbered("buyplayerName", k, "Display"), player.name);
  // The letter picks the text field and the member pointer picks the value, so a field and its
  // skill are paired in kOfferSkills alone.
  for (const OfferSkill& skill : kOfferSkills)
    g.show(numbered("buyplayer" + std::string(skill.letter), k, "Display"), player.*skill.field);
  g.show(numbered("buyplayerTo", k, "Display"), player.total);
}

// Kept apart from the other fields because the bonus step shows those without touching the price.
void showOfferPrice(Game& g, int k) {
  g.show(numbered("buyprice", k, "Display"), g.state.transferOffers[k].price);
}

void showOfferAndMoney(Game& g, int k) {
  showOfferFields(g, k);
  showOfferPrice(g, k);
  g.show(kMoneyField, g.state.gameMoney);
}

}  // namespace dd
