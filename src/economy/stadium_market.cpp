// The own-stadium screen, the five stadium-for-sale screens and the purchase.
#include <string>

#include "economy/leaving.h"
#include "economy/setups.h"
#include "economy/stadiums.h"
#include "shell/game.h"
#include "shell/navigation.h"

namespace dd {

namespace {
constexpr double kOwnPictureX = 529, kOwnPictureY = 180;

// The browse and buy buttons of stadium k's screen ("stadium1" ... "stadium5").
struct ForSaleScreen {
  int frame;
  std::string_view backHandler;
  int backTo;
  std::string_view forwardHandler;  // "" on the last screen
  int forwardTo;
};
// Ordered by stadium number: entry k - 1 belongs to stadium k. Going back from the first screen
// leads to the own-stadium screen.
constexpr std::array<ForSaleScreen, 5> kForSaleScreens{{
    {kStadiumForSaleFrames[0], "zeltaBack", kStadiumFrame, "zeltaForward",
     kStadiumForSaleFrames[1]},
    {kStadiumForSaleFrames[1], "casablancaBack", kStadiumForSaleFrames[0], "casablancaForward",
     kStadiumForSaleFrames[2]},
    {kStadiumForSaleFrames[2], "SionBack", kStadiumForSaleFrames[1], "sionForward",
     kStadiumForSaleFrames[3]},
    {kStadiumForSaleFrames[3], "HerdorfBack", kStadiumForSaleFrames[2], "herdorfForward",
     kStadiumForSaleFrames[4]},
    {kStadiumForSaleFrames[4], "DeverteuilBack", kStadiumForSaleFrames[3], "", 0},
}};

// Turns a frame into a stadium number from 1 to 5; a frame not in the table counts as stadium 1.
int forSaleIndexOf(int frame) {
  for (std::size_t k = 0; k < kForSaleScreens.size(); ++k)
    if (kForSaleScreens[k].frame == frame) return static_cast<int>(k) + 1;
  return 1;
}

// Only from the default stadium, and only when the money covers it.
void buyStadium(Game& g, int k) {
  const Stadium& forSale = g.state.stadiumsForSale[k];
  // Checked before the money, so an owner of another stadium is told to sell first, even if he
  // could not pay. Money equal to the price is enough and leaves 0.
  if (g.state.stadium.name != kDefaultStadium) {
    g.say("Sell your stadion first");
  } else if (g.state.gameMoney >= forSale.price) {
    // The own stadium's price stays 0: nothing reads it.
    takeStadium(g.state.stadium, forSale);
    g.state.gameMoney -= forSale.price;
    g.show(kMoneyField, g.state.gameMoney);
    g.say("Congratulations, you just bought stadium " + forSale.name + ".");
  } else {
    g.say("You can`t afford it");
  }
}

void browse(Game& g, int to) {
  g.clearMessage();
  g.gotoFrame(to);
}
}  // namespace

void stadiumSetup(Game& g, int /*frame*/) {
  g.stop();
  g.clearMessage();
  wireNavigationBar(g);
  // Any name but a stadium for sale counts as the default stadium.
  const int owned = stadiumIndexOf(g.state.stadium.name);
  // Writing the default name back matters later: buyStadium compares this name and would otherwise
  // refuse the purchase.
  if (owned == 0) g.state.stadium.name = std::string(kDefaultStadium);
  showStadiumPicture(g, 's', owned, kOwnPictureX, kOwnPictureY);
  // Both ways out move the pictures off first, while this screen is still current, and only then
  // change the frame.
  g.wire("buynewstadion_btn", "buynewstadion", [&g] {
    moveOwnStadiumPicturesOff(g);
    g.gotoFrame(kStadiumForSaleFrames[0]);
  });
  g.wire("sellstadion_btn", "sellstadion", [&g] {
    moveOwnStadiumPicturesOff(g);
    g.gotoFrame(kStadiumSellFrame);
  });
  g.show(kStadiumNameField, g.state.stadium.name);
  g.show("stadionCapacityDisplay", g.state.stadium.capacity);
  g.show(kStadiumRatingField, g.state.stadium.rating);
}

void stadiumForSaleSetup(Game& g, int frame) {
  const int k = forSaleIndexOf(frame);
  const ForSaleScreen& screen = kForSaleScreens[static_cast<std::size_t>(k - 1)];
  // The facts are indexed by k itself, the screens by k - 1.
  const StadiumFacts& facts = kStadiums[static_cast<std::size_t>(k)];
  const std::string n = std::to_string(k);
  g.stop();
  g.clearMessage();
  wireNavigationBar(g);
  // The record is filled on every entry, before the buy button is wired, because buyStadium reads
  // the name and price from it.
  Stadium& forSale = g.state.stadiumsForSale[k];
  forSale.name = std::string(facts.name);
  forSale.price = facts.price;
  forSale.rating = facts.rating;
  g.show("stadionName" + n + "Display", forSale.name);
  g.show("stadionPrice" + n + "Display", forSale.price);
  g.show("stadionRating" + n + "Display", forSale.rating);
  g.show(kMoneyField, g.state.gameMoney);
  // The target frame is captured by value, so the handler does not depend on this function's
  // locals when it runs later.
  g.wire("stadionprevious_btn" + n, screen.backHandler,
         [&g, to = screen.backTo] { browse(g, to); });
  // The fifth screen has no forward handler, so its forwardTo of 0 is never used as a frame.
  if (!screen.forwardHandler.empty())
    g.wire("stadionnext_btn" + n, screen.forwardHandler,
           [&g, to = screen.forwardTo] { browse(g, to); });
  const std::string buy = "buystadion" + std::string(facts.name);
  // The handler keeps only k, so the price and money are read at the press, not at this set-up.
  g.wire(buy + "_btn", buy, [&g, k] { buyStadium(g, k); });
}

}  // namespace dd
