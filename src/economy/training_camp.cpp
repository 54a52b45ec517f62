// The training-camp screen: four camps drawn once per match period, one of which
// the club may buy for a bonus to its three lines until the next match ends.
#include <string>

#include "economy/setups.h"
#include "shell/draws.h"
#include "shell/game.h"
#include "shell/navigation.h"

namespace dd {

namespace {

void trainingCampDisplayFunk(Game& g) {
  for (int k = 1; k <= g.s.trainCamp.last(); ++k) {
    const TrainingCampOffer& camp = g.s.trainCamp[k];
    const std::string stem = "trainCamp" + std::to_string(k);
    g.show(stem + "DefDisplay", camp.Def);
    g.show(stem + "MidDisplay", camp.Mid);
    g.show(stem + "AttDisplay", camp.Att);
    g.show(stem + "PriceDisplay", camp.Price);
  }
  g.showLineTotals();
  g.show("gameMoneyDisplay", g.s.gameMoney);
}

// Camp k's price, 5 to 304 dollars, drawn and shown.
void buyTrainCampfunc(Game& g, int k) {
  g.s.trainCamp[k].Price = drawWhole(g, 300, 5);
  trainingCampDisplayFunk(g);
}

// The four camps in turn, each as Def, Price, Mid, Att.
void drawTrainingCamps(Game& g) {
  for (int k = 1; k <= g.s.trainCamp.last(); ++k) {
    CampDraw& d = g.s.economyScratch.camp[k];
    TrainingCampOffer& camp = g.s.trainCamp[k];
    d.randomTrainCampDef = drawWhole(g, 100);
    camp.Def = d.randomTrainCampDef;
    trainingCampDisplayFunk(g);
    buyTrainCampfunc(g, k);
    d.randomTrainCampMid = drawWhole(g, 100);
    camp.Mid = d.randomTrainCampMid;
    trainingCampDisplayFunk(g);
    d.randomTrainCampAtt = drawWhole(g, 100);
    camp.Att = d.randomTrainCampAtt;
    trainingCampDisplayFunk(g);
  }
}

// trainingCamp<k>BuyFunk: the money test comes before the one-camp rule.
void trainingCampBuyFunk(Game& g, int k) {
  TrainingCampOffer& camp = g.s.trainCamp[k];
  if (g.s.gameMoney < camp.Price) {
    g.say("Sorry, You can`t afford training camp " + std::to_string(k) + ".");
    return;
  }
  if (g.s.trainingCampTaken == 1) {
    g.say("Sorry, but your team can only attend one training camp after each match.");
    return;
  }
  g.s.camp.trainingcampdefense += camp.Def;
  g.s.camp.trainingcampmidfield += camp.Mid;
  g.s.camp.trainingcampattack += camp.Att;
  g.s.gameMoney -= camp.Price;
  g.say("Congratulations, there have been added " + std::to_string(camp.Def) +
        " to your Defense Total, " + std::to_string(camp.Mid) + " to your Midfield Total and " +
        std::to_string(camp.Att) +
        " to your Attack Total. Those added values will last for the next game only.");
  camp = TrainingCampOffer{};
  g.alletaktikker();
  trainingCampDisplayFunk(g);
  g.s.trainingCampTaken = 1;
}

}  // namespace

void trainingcampSetup(Game& g, int /*frame*/) {
  g.stop();
  g.clearMessage();
  wireNavigationBar(g);
  g.say(
      "Notice: If you decide to buy a stay on a training camp it will increase your Defense "
      "Total, Midfield Total and Attack Total for the next game only.");
  if (g.s.TrainCamplistUpdate == 0) {
    drawTrainingCamps(g);
    g.s.TrainCamplistUpdate = 1;
  } else {
    trainingCampDisplayFunk(g);
  }
  for (int k = 1; k <= g.s.trainCamp.last(); ++k) {
    const std::string n = std::to_string(k);
    g.wire("trainingCamp" + n + "_btn", "trainingCamp" + n + "BuyFunk",
           [&g, k] { trainingCampBuyFunk(g, k); });
  }
}

}  // namespace dd
