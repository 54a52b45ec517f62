// The training-camp screen: four camps drawn once per match period, one of which
// the club may buy for a bonus to its three lines until the next match ends.
#include <string>

#include "economy/setups.h"
#include "shell/draws.h"
#include "shell/game.h"
#include "shell/home_screen.h"
#include "shell/navigation.h"
#include "squad/formation.h"

namespace dd {

namespace {

void showCampOffers(Game& g) {
  for (int k = 1; k <= g.state.campOffers.last(); ++k) {
    const TrainingCampOffer& camp = g.state.campOffers[k];
    const std::string stem = "trainCamp" + std::to_string(k);
    g.show(stem + "DefDisplay", camp.defense);
    g.show(stem + "MidDisplay", camp.midfield);
    g.show(stem + "AttDisplay", camp.attack);
    g.show(stem + "PriceDisplay", camp.price);
  }
  showLineTotals(g);
  g.show(kMoneyField, g.state.gameMoney);
}

// Camp k's price, 5 to 304 dollars, drawn and shown.
void drawCampPrice(Game& g, int k) {
  g.state.campOffers[k].price = drawWhole(g, 300, 5);
  showCampOffers(g);
}

// The four camps in turn, each drawn as defense, price, midfield, attack.
void drawTrainingCamps(Game& g) {
  for (int k = 1; k <= g.state.campOffers.last(); ++k) {
    TrainingCampOffer& camp = g.state.campOffers[k];
    camp.defense = drawWhole(g, 100);
    showCampOffers(g);
    drawCampPrice(g, k);
    camp.midfield = drawWhole(g, 100);
    showCampOffers(g);
    camp.attack = drawWhole(g, 100);
    showCampOffers(g);
  }
}

// The money test comes before the one-camp rule.
void buyCamp(Game& g, int k) {
  TrainingCampOffer& camp = g.state.campOffers[k];
  if (g.state.gameMoney < camp.price) {
    g.say("Sorry, You can`t afford training camp " + std::to_string(k) + ".");
    return;
  }
  if (g.state.campBought) {
    g.say("Sorry, but your team can only attend one training camp after each match.");
    return;
  }
  g.state.campBonus.defense += camp.defense;
  g.state.campBonus.midfield += camp.midfield;
  g.state.campBonus.attack += camp.attack;
  g.state.gameMoney -= camp.price;
  g.say("Congratulations, there have been added " + std::to_string(camp.defense) +
        " to your Defense Total, " + std::to_string(camp.midfield) +
        " to your Midfield Total and " + std::to_string(camp.attack) +
        " to your Attack Total. Those added values will last for the next game only.");
  camp = TrainingCampOffer{};
  recomputeLineTotals(g);
  showCampOffers(g);
  g.state.campBought = true;
}

}  // namespace

void trainingCampSetup(Game& g, int /*frame*/) {
  g.stop();
  g.clearMessage();
  wireNavigationBar(g);
  g.say(
      "Notice: If you decide to buy a stay on a training camp it will increase your Defense "
      "Total, Midfield Total and Attack Total for the next game only.");
  if (!g.state.campOffersDrawn) {
    drawTrainingCamps(g);
    g.state.campOffersDrawn = true;
  } else {
    showCampOffers(g);
  }
  for (int k = 1; k <= g.state.campOffers.last(); ++k) {
    const std::string n = std::to_string(k);
    g.wire("trainingCamp" + n + "_btn", "trainingCamp" + n + "BuyFunk", [&g, k] { buyCamp(g, k); });
  }
}

}  // namespace dd
