// Buying an offered player: the first free slot, the price, and the refusals.
#include <gtest/gtest.h>

#include "economy_fixture.h"

namespace dd {
namespace {

constexpr const char* kNoRoom =
    "Your team has no room for another player. Sell one of your players before you can buy ";

struct BuyingTest : testing::EconomyFixture {
  // Three offers on the buy screen, each of the given letter, total and price.
  void offer(int k, Position p, std::string name, Whole total, Whole price) {
    state().transferOffers[k] = TransferOffer{SquadSlot{p, name, total, 0, 0, 0, 0, total}, price};
  }
  void enter() {
    state().transferOffersDrawn = true;  // the offers above stand for this match period's draw
    go("buyplayers");
  }
};

TEST_F(BuyingTest, PurchasesFillTheFreeSlotsInSlotOrderWhateverTheLetter) {
  offer(1, Position::Keeper, "K. Keeper", 90, 700);
  offer(2, Position::Attacker, "S. Striker", 80, 300);
  offer(3, Position::Defender, "B. Back", 70, 200);
  emptyMarket(14);
  emptyMarket(5);
  enter();

  press("buyplayer1_btn");
  EXPECT_EQ(message(), "Congratulations, you bought K. Keeper");
  EXPECT_EQ(slot(5), (SquadSlot{Position::Keeper, "K. Keeper", 90, 0, 0, 0, 0, 90}));
  EXPECT_EQ(state().gameMoney, 4300);
  EXPECT_EQ(text("gameMoneyDisplay"), "4300");
  // A keeper among the defenders costs the line its penalty at once.
  EXPECT_EQ(state().totals.defenseTotal, recomputed().defenseTotal);
  EXPECT_EQ(state().totals.defenseTotal, 863 - 168 + 90 - 400);
  // The bought offer is emptied, on the screen too.
  EXPECT_EQ(state().transferOffers[1].player.name, "");
  EXPECT_EQ(shown("buyplayerName", 1), "");
  EXPECT_EQ(shown("buyplayerP", 1), "");
  EXPECT_EQ(shown("buyplayerTo", 1), "0");
  EXPECT_EQ(shown("buyprice", 1), "0");

  press("buyplayer2_btn");
  EXPECT_EQ(slot(14).name, "S. Striker");
  EXPECT_EQ(state().gameMoney, 4000);

  state().gameMoney = 200;
  emptyMarket(16);
  press("buyplayer3_btn");  // money exactly the price
  EXPECT_EQ(slot(16).name, "B. Back");
  EXPECT_EQ(state().gameMoney, 0);

  // Later entries in the match period show the emptied offers again.
  go("buyplayers");
  EXPECT_EQ(shown("buyplayerName", 2), "");
  EXPECT_EQ(state().transferOffers[3].price, 0);
}

TEST_F(BuyingTest, RefusalsSayWhyAndChangeNothing) {
  struct Case {
    const char* what;
    Whole money;
    bool freeSlot;
    bool alreadyBought;
    std::string message;
  };
  const Case cases[] = {
      {"a dollar short, slot free", 499, true, false, "You can`t afford to buy N. Name"},
      {"a dollar short, squad full", 499, false, false, "You can`t afford to buy N. Name"},
      {"squad full", 5000, false, false, std::string(kNoRoom) + "N. Name"},
      {"offer bought already", 5000, true, true, "This spot is empty!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.start();  // a new game
    offer(1, Position::Midfielder, "N. Name", 120, 500);
    if (c.alreadyBought) state().transferOffers[1] = TransferOffer{};
    if (c.freeSlot) emptyMarket(7);
    state().gameMoney = c.money;
    enter();
    const auto squad = state().squad;
    press("buyplayer1_btn");
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(state().gameMoney, c.money);
    EXPECT_EQ(state().squad.items, squad.items);
    EXPECT_EQ(state().totals.teamTotal, recomputed().teamTotal);  // recomputed all the same
  }
}

TEST_F(BuyingTest, TwoTeamPageSlotsTakeOneSigningPerVisit) {
  offer(1, Position::Midfielder, "A. One", 100, 100);
  offer(2, Position::Midfielder, "B. Two", 100, 100);
  emptyTeamPage(4);
  emptyTeamPage(12);
  enter();
  press("buyplayer1_btn");
  EXPECT_EQ(slot(4).name, "A. One");
  press("buyplayer2_btn");
  EXPECT_EQ(message(), std::string(kNoRoom) + "B. Two");
  go("buyplayers");
  press("buyplayer2_btn");
  EXPECT_EQ(slot(12).name, "B. Two");
}

}  // namespace
}  // namespace dd
