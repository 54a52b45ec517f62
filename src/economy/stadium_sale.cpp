// The stadium-sell screen: the owned stadium back for a fixed refund.
#include <string>

#include "economy/leaving.h"
#include "economy/setups.h"
#include "economy/stadiums.h"
#include "shell/game.h"
#include "shell/navigation.h"

namespace dd {

namespace {
constexpr double kSellPictureX = 441, kSellPictureY = 212;

void becomeDefaultStadium(Stadium& record) {
  const StadiumFacts& facts = kStadiums[0];
  record.stadionName = std::string(facts.name);
  record.stadionCapacity = facts.capacity;
  record.stadionRating = facts.rating;
}

// sellstadion1: the default stadium is where the club plays, so it stays.
void sellstadion1(Game& g) {
  Stadium& sell = g.s.stadionSell;
  if (sell.stadionName == kDefaultStadium) {
    g.say(
        "You need a stadium where you can play matches, so you can`t sell your default stadium "
        "Vezenzi");
    return;
  }
  g.s.gameMoney += sell.stadionPrice;
  g.show("gameMoneyDisplay", g.s.gameMoney);
  g.say("Congratulations, you sold stadium " + sell.stadionName);
  // The own stadium's price is never written: it stays 0.
  becomeDefaultStadium(g.s.stadion);
  becomeDefaultStadium(sell);
  sell.stadionPrice = 0;
}
}  // namespace

void stadionSellSetup(Game& g, int /*frame*/) {
  g.stop();
  g.clearMessage();
  wireNavigationBar(g);
  Stadium& sell = g.s.stadionSell;
  takeStadium(sell, g.s.stadion);
  const int owned = stadiumIndexOf(sell.stadionName);
  if (owned == 0) {
    sell.stadionName = std::string(kDefaultStadium);
    g.s.stadion.stadionName = std::string(kDefaultStadium);
  }
  sell.stadionPrice = kStadiums[static_cast<std::size_t>(owned)].refund;
  showStadiumPicture(g, 'b', owned, kSellPictureX, kSellPictureY);
  g.wire("sellstadion1_btn", "sellstadion1", [&g] { sellstadion1(g); });
  g.wire("stadionpreviousSell_btn", "stadionpreviousSell", [&g] {
    g.clearMessage();
    moveSellStadiumPicturesOff(g);
    g.gotoLabel("stadium");
  });
  g.show("stadionNamesellDisplay", sell.stadionName);
  g.show("stadionPricesellDisplay", sell.stadionPrice);
  g.show("stadionRatingSellDisplay", sell.stadionRating);
  g.show("gameMoneyDisplay", g.s.gameMoney);
}

}  // namespace dd
