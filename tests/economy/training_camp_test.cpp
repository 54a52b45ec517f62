// The training camp: four camps a match period, one purchase, a bonus for one match.
#include <gtest/gtest.h>

#include <array>

#include "economy_fixture.h"

namespace dd {
namespace {

using testing::drawGiving;
using testing::highest;

constexpr const char* kOneCamp =
    "Sorry, but your team can only attend one training camp after each match.";

struct TrainingCampTest : testing::EconomyFixture {
  // Camps drawn with the given bonuses (def, mid, att) and prices.
  void enterWith(std::initializer_list<std::array<Whole, 4>> camps) {
    for (const auto& [def, mid, att, price] : camps)
      queue({drawGiving(def, 100), drawGiving(price - 5, 300), drawGiving(mid, 100),
             drawGiving(att, 100)});
    go("trainingcamp");
  }
};

TEST_F(TrainingCampTest, DrawsDefPriceMidAttPerCampWithinTheirRanges) {
  // Camp 1 at the low ends, camp 2 at the high ends, in the order defense, price, midfield, attack.
  queue({0.0, 0.0, highest(100), drawGiving(50, 100), highest(100), highest(300), 0.0,
         drawGiving(7, 100)});
  enterWith({{1, 2, 3, 40}, {4, 5, 6, 50}});
  const TrainingCampOffer want[] = {{0, 99, 50, 5}, {99, 0, 7, 304}, {1, 2, 3, 40}, {4, 5, 6, 50}};
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const auto& camp = state().campOffers[k];
    EXPECT_EQ(camp.defense, want[k - 1].defense);
    EXPECT_EQ(camp.midfield, want[k - 1].midfield);
    EXPECT_EQ(camp.attack, want[k - 1].attack);
    EXPECT_EQ(camp.price, want[k - 1].price);
    EXPECT_EQ(text("trainCamp" + std::to_string(k) + "MidDisplay"), std::to_string(camp.midfield));
    EXPECT_EQ(text("trainCamp" + std::to_string(k) + "PriceDisplay"), std::to_string(camp.price));
  }
  EXPECT_TRUE(state().campOffersDrawn);
  EXPECT_EQ(backend.random.queued(), 0u);
  EXPECT_EQ(message(),
            "Notice: If you decide to buy a stay on a training camp it will increase your Defense "
            "Total, Midfield Total and Attack Total for the next game only.");
}

TEST_F(TrainingCampTest, CampBonusCountsInTheTotalsUntilTheMatchPeriodEnds) {
  enterWith({{10, 20, 30, 100}, {1, 1, 1, 5}, {1, 1, 1, 5}, {1, 1, 1, 5}});
  const LineTotals before = state().totals;
  press("trainingCamp1_btn");
  EXPECT_EQ(message(),
            "Congratulations, there have been added 10 to your Defense Total, 20 to your Midfield "
            "Total and 30 to your Attack Total. Those added values will last for the next game "
            "only.");
  EXPECT_EQ(state().totals.defenseTotal, before.defenseTotal + 10);
  EXPECT_EQ(state().totals.midfieldTotal, before.midfieldTotal + 20);
  EXPECT_EQ(state().totals.attackTotal, before.attackTotal + 30);
  EXPECT_EQ(state().totals.teamTotal, before.teamTotal + 60);
  EXPECT_EQ(text("teamTotalDisplay"), std::to_string(before.teamTotal + 60));
  EXPECT_EQ(state().gameMoney, 4900);
  EXPECT_EQ(text("gameMoneyDisplay"), "4900");
  EXPECT_EQ(text("trainCamp1DefDisplay"), "0");
  EXPECT_EQ(text("trainCamp1PriceDisplay"), "0");

  // Coming back in the same match period draws nothing: the bought camp stays zeros.
  go("home");
  go("trainingcamp");
  EXPECT_EQ(state().campOffers[1].price, 0);
  EXPECT_EQ(state().campOffers[2].price, 5);

  endMatchPeriod();
  EXPECT_EQ(state().totals.teamTotal, before.teamTotal);
  EXPECT_FALSE(state().campBought);
  enterWith({{2, 2, 2, 9}, {2, 2, 2, 9}, {2, 2, 2, 9}, {2, 2, 2, 9}});
  EXPECT_EQ(state().campOffers[1].price, 9);
  press("trainingCamp1_btn");
  EXPECT_EQ(state().totals.teamTotal, before.teamTotal + 6);  // the new camp alone
}

TEST_F(TrainingCampTest, RefusalsComeMoneyFirstThenOneCampPerMatch) {
  enterWith({{5, 5, 5, 300}, {0, 0, 0, 200}, {1, 1, 1, 100}, {1, 1, 1, 5}});
  state().gameMoney = 299;
  press("trainingCamp1_btn");
  EXPECT_EQ(message(), "Sorry, You can`t afford training camp 1.");
  EXPECT_EQ(state().gameMoney, 299);
  EXPECT_FALSE(state().campBought);

  state().gameMoney = 200;  // exactly the price: bought, nothing left
  const LineTotals before = state().totals;
  press("trainingCamp2_btn");
  EXPECT_EQ(state().gameMoney, 0);
  EXPECT_EQ(state().totals.teamTotal, before.teamTotal);  // a camp of zeros changes no total
  EXPECT_TRUE(state().campBought);

  press("trainingCamp2_btn");  // the bought camp now costs 0
  EXPECT_EQ(message(), kOneCamp);
  press("trainingCamp3_btn");  // too dear for the money left: the money test speaks first
  EXPECT_EQ(message(), "Sorry, You can`t afford training camp 3.");
  state().gameMoney = 1000;
  press("trainingCamp4_btn");
  EXPECT_EQ(message(), kOneCamp);
  EXPECT_EQ(state().gameMoney, 1000);
  EXPECT_EQ(state().campBonus.defense, 0);
}

}  // namespace
}  // namespace dd
