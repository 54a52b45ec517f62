// The sell-and-buy hub: the way to the buy screen and the sell screen.
#include "economy/setups.h"
#include "shell/game.h"
#include "shell/navigation.h"
#include "shell/screen_table.h"

namespace dd {

void transferHubSetup(Game& g, int /*frame*/) {
  g.stop();
  g.clearMessage();
  wireNavigationBar(g);
  g.wire("buyplayers_btn", "buyplayersFrame", [&g] { g.gotoFrame(kBuyPlayersFrame); });
  g.wire("sellplayers_btn", "sellplayersFrame", [&g] { g.gotoFrame(kSellPlayersFrame); });
}

}  // namespace dd
