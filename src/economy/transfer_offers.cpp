// The transfer offers' draw, price tiers and stadium bonus.
#include "economy/transfer_offers.h"

#include <limits>
#include <string>

#include "economy/name_pools.h"
#include "shell/draws.h"
#include "shell/game.h"
#include "shell/numbered.h"

namespace dd {

namespace {
// A price tier: totals below `below` cost `base` plus a draw of `range` dollars.
struct PriceTier {
  Whole below, base, range;
};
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

void drawTransferOffer(Game& g, int k) {
  drawPositionAndName(g, k);
  OfferDraw& d = g.s.economyScratch.offer[k];
  TransferOffer& offer = g.s.buyplayer[k];
  Whole* scratch[] = {&d.randomF, &d.randomT, &d.randomS, &d.randomO, &d.randomM};
  offer.buyplayerTo = 0;
  for (std::size_t i = 0; i < kOfferSkills.size(); ++i) {
    *scratch[i] = drawWhole(g, 100);
    offer.*kOfferSkills[i].field = *scratch[i];
    offer.buyplayerTo += *scratch[i];
  }
}

void buyPricefunc(Game& g, int k) {
  TransferOffer& offer = g.s.buyplayer[k];
  for (const PriceTier& tier : kPriceTiers) {
    if (offer.buyplayerTo < tier.below) {
      offer.buyprice = drawWhole(g, tier.range, tier.base);
      break;
    }
  }
  g.show(numbered("buyprice", k, "Display"), offer.buyprice);
}

void stadionRankingFunction(Game& g) {
  const Whole rating = g.s.stadion.stadionRating;
  const bool fresh = g.s.buylistUpdate == 0;
  for (int k = 1; k <= g.s.buyplayer.last(); ++k) {
    if (fresh && rating >= 1 && rating <= 5) {
      TransferOffer& offer = g.s.buyplayer[k];
      offer.buyplayerTo = 0;
      for (const OfferSkill& skill : kOfferSkills) {
        offer.*skill.field += 10 * rating;
        offer.buyplayerTo += offer.*skill.field;
      }
    }
    showOfferFields(g, k);
  }
}

void showOfferFields(Game& g, int k) {
  const TransferOffer& offer = g.s.buyplayer[k];
  g.show(numbered("buyplayerP", k, "Display"), offer.buyplayerP);
  g.show(numbered("buyplayerName", k, "Display"), offer.buyplayerName);
  for (const OfferSkill& skill : kOfferSkills)
    g.show(numbered("buyplayer" + std::string(skill.letter), k, "Display"), offer.*skill.field);
  g.show(numbered("buyplayerTo", k, "Display"), offer.buyplayerTo);
}

void buyplayerDisplayFunk(Game& g, int k) {
  showOfferFields(g, k);
  g.show(numbered("buyprice", k, "Display"), g.s.buyplayer[k].buyprice);
  g.show("gameMoneyDisplay", g.s.gameMoney);
}

}  // namespace dd
