// The stadium-sell screen: the owned stadium back for a fixed refund.
#include <string>

#include "economy/leaving.h"
#include "economy/setups.h"
#include "economy/stadiums.h"
#include "shell/game.h"
#include "shell/navigation.h"

namespace dd {

namespace {
// The spot gives both coordinates. Moving a picture off changes only its x to 1000, and showing it
// sets x and y again.
constexpr double kSellPictureX = 441, kSellPictureY = 212;

// Leaves the price alone, so a caller that needs a new price must set it itself, as the sale does
// for the record on sale.
void becomeDefaultStadium(Stadium& record) {
  const StadiumFacts& facts = kStadiums[0];
  record.name = std::string(facts.name);
  record.capacity = facts.capacity;
  record.rating = facts.rating;
}

// The default stadium is where the club plays, so it stays.
void sellOwnStadium(Game& g) {
  // This is a reference to the record the set-up filled, so the sale must finish reading its price
  // and name before that record is overwritten below.
  Stadium& sell = g.state.stadiumOnSale;
  if (sell.name == kDefaultStadium) {
    g.say(
        "You need a stadium where you can play matches, so you can`t sell your default stadium "
        "Vezenzi");
    return;
  }
  // The refund is credited while the record still holds it. The price drops to 0 at the end, so
  // the same refund cannot be credited twice.
  g.state.gameMoney += sell.price;
  g.show(kMoneyField, g.state.gameMoney);
  g.say("Congratulations, you sold stadium " + sell.name);
  // The own stadium's price is never written: it stays 0.
  becomeDefaultStadium(g.state.stadium);
  // Must follow the message above, which still needs the sold stadium's name.
  becomeDefaultStadium(sell);
  sell.price = 0;
}
}  // namespace

// Rebuilds the record on sale from the owned stadium at each visit, so the button's handler finds
// a current name and refund when it runs.
void stadiumSellSetup(Game& g, int /*frame*/) {
  g.stop();
  g.clearMessage();
  wireNavigationBar(g);
  Stadium& sell = g.state.stadiumOnSale;
  // Copies name, capacity and rating but no price, which is why the refund is looked up separately
  // below.
  takeStadium(sell, g.state.stadium);
  const int owned = stadiumIndexOf(sell.name);
  // Index 0 also stands for a name that matches none of the five stadiums for sale. Both records
  // then get the default name, so the sale's guard refuses it; capacity and rating stay as they
  // were.
  if (owned == 0) {
    sell.name = std::string(kDefaultStadium);
    g.state.stadium.name = std::string(kDefaultStadium);
  }
  sell.price = kStadiums[static_cast<std::size_t>(owned)].refund;
  showStadiumPicture(g, 'b', owned, kSellPictureX, kSellPictureY);
  g.wire("sellstadion1_btn", "sellstadion1", [&g] { sellOwnStadium(g); });
  // The handler clears any sale message and moves all six pictures away before the frame changes,
  // whichever one was shown.
  g.wire("stadionpreviousSell_btn", "stadionpreviousSell", [&g] {
    g.clearMessage();
    moveSellStadiumPicturesOff(g);
    g.gotoFrame(kStadiumFrame);
  });
  g.show("stadionNamesellDisplay", sell.name);
  g.show("stadionPricesellDisplay", sell.price);
  g.show("stadionRatingSellDisplay", sell.rating);
  g.show(kMoneyField, g.state.gameMoney);
}

}  // namespace dd
