// The sell screen: the squad with a sale price for every slot and a sell button each.
#include <string>

#include "economy/sale_quotes.h"
#include "economy/setups.h"
#include "shell/game.h"
#include "shell/navigation.h"
#include "squad/squad_rows.h"
#include "state/starting_squad.h"

namespace dd {

void displaysellplayerSiden(Game& g) {
  for (int i = 1; i <= g.s.spiller.last(); ++i) {
    showSquadRow(g, i);
    g.show("sellplayerprice" + std::to_string(i) + "Display", g.s.sale[i].sellplayerprice);
  }
}

void sellplayersSetup(Game& g, int /*frame*/) {
  g.stop();
  displaysellplayerSiden(g);
  g.say(
      "Notice, that default players price value is 0. The price value of players you bought and "
      "now want to sell will change after each single match you play.");
  wireNavigationBar(g);
  for (int i = 1; i <= g.s.spiller.last(); ++i) {
    const std::string& name = g.s.spiller[i].spiller;
    if (name.empty()) {
      g.s.sale[i].sellplayerprice = 0;
    } else if (isStartingPlayerName(name)) {
      // The starting squad sells for nothing, in whatever slot it stands.
      g.s.sale[i].sellplayerprice = 0;
      displaysellplayerSiden(g);
    } else {
      sellplayerpriceFunc(g, i);
    }
    const std::string n = std::to_string(i);
    g.wire("sell_btn" + n, "sellPlayer" + n, [&g, i] { sellPlayer(g, i); });
  }
  // An empty slot's price set to 0 after the last redraw shows right away too.
  displaysellplayerSiden(g);
}

}  // namespace dd
