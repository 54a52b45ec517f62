// Sale quotes and the sale of a squad slot's player.
#include "economy/sale_quotes.h"

#include <array>
#include <limits>

#include "shell/draws.h"
#include "shell/game.h"
#include "squad/formation.h"

namespace dd {

namespace {
// Totals below `below` sell for a draw of `range` dollars; a quote can be 0.
struct SaleTier {
  Whole below, range;
};
constexpr std::array<SaleTier, 7> kSaleTiers{{
    {100, 100},
    {150, 200},
    {200, 300},
    {250, 500},
    {300, 1000},
    {400, 1500},
    {std::numeric_limits<Whole>::max(), 3000},
}};

bool holdsNoPlayer(const SquadSlot& slot) {
  return slot.name == kMarketEmptyName || slot.name == kTeamPageEmptyName;
}
}  // namespace

Whole drawSalePrice(Game& g, Whole total) {
  for (const SaleTier& tier : kSaleTiers)
    if (total < tier.below) return drawWhole(g, tier.range);
  return 0;
}

void settleSaleQuote(Game& g, int i) {
  SquadSlot& slot = g.state.squad[i];
  SaleQuote& quote = g.state.saleQuotes[i];
  if (!quote.drawn) {
    // A total of 0 draws no price. An empty team-page slot then turns into the
    // market form; a signed player with no skills keeps his place, so that no
    // player is ever wiped from the squad here.
    if (slot.total == 0) {
      if (slot.name == kTeamPageEmptyName) {
        slot.position = Position::MarketEmpty;
        slot.name = kMarketEmptyName;
      }
    } else {
      quote.price = drawSalePrice(g, slot.total);
    }
  }
  quote.drawn = true;
  drawSellScreen(g);
}

void sellPlayer(Game& g, int i) {
  SquadSlot& slot = g.state.squad[i];
  if (holdsNoPlayer(slot)) {
    g.say("There is no player on this position");
    return;
  }
  for (const SquadSlot& other : g.state.squad) {
    if (holdsNoPlayer(other)) {
      g.say("You can`t sell a player when you only have 15 players in your team.");
      return;
    }
  }
  g.say("Congratulations, you sold " + slot.name);
  g.state.gameMoney += g.state.saleQuotes[i].price;
  slot = SquadSlot{};  // the market form
  g.state.saleQuotes[i] = SaleQuote{};
  recomputeLineTotals(g);
  drawSellScreen(g);
}

}  // namespace dd
