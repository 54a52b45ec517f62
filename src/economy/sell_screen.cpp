// The sell screen: the squad with a sale price for every slot and a sell button each.
#include <string>

#include "economy/sale_quotes.h"
#include "economy/setups.h"
#include "shell/game.h"
#include "shell/navigation.h"
#include "squad/squad_rows.h"
#include "state/starting_squad.h"

namespace dd {

void drawSellScreen(Game& g) {
  for (int i = 1; i <= g.state.squad.last(); ++i) {
    showSquadRow(g, i);
    g.show("sellplayerprice" + std::to_string(i) + "Display", g.state.saleQuotes[i].price);
  }
}

void sellPlayersSetup(Game& g, int /*frame*/) {
  g.stop();
  drawSellScreen(g);
  g.say(
      "Notice, that default players price value is 0. The price value of players you bought and "
      "now want to sell will change after each single match you play.");
  wireNavigationBar(g);
  for (int i = 1; i <= g.state.squad.last(); ++i) {
    const std::string& name = g.state.squad[i].name;
    if (name.empty()) {
      g.state.saleQuotes[i].price = 0;
    } else if (isStartingPlayerName(name)) {
      // The starting squad sells for nothing, in whatever slot it stands.
      g.state.saleQuotes[i].price = 0;
      drawSellScreen(g);
    } else {
      settleSaleQuote(g, i);
    }
    const std::string n = std::to_string(i);
    g.wire("sell_btn" + n, "sellPlayer" + n, [&g, i] { sellPlayer(g, i); });
  }
  // An empty slot's price set to 0 after the last redraw shows right away too.
  drawSellScreen(g);
}

}  // namespace dd
