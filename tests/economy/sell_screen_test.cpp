// The sell screen and its sales: a price for every slot, drawn once per match period for the
// players the club signed, and a sale that needs a full squad.
#include <gtest/gtest.h>

#include "economy_fixture.h"
#include "state/starting_squad.h"

namespace dd {
namespace {

using testing::drawGiving;
using testing::highest;

constexpr const char* kNotice =
    "Notice, that default players price value is 0. The price value of players you bought and "
    "now want to sell will change after each single match you play.";
constexpr const char* kNoPlayer = "There is no player on this position";
constexpr const char* kFifteen =
    "You can`t sell a player when you only have 15 players in your team.";

struct SellScreenTest : testing::EconomyFixture {
  Whole price(int i) { return state().saleQuotes[i].price; }
  bool drawn(int i) { return state().saleQuotes[i].drawn; }
  std::string shownPrice(int i) { return shown("sellplayerprice", i); }
};

TEST_F(SellScreenTest, TheStartingSquadIsWorthNothingAndDrawsNoQuote) {
  state().message = "left by the screen before";
  go("sellplayers");
  EXPECT_EQ(message(), kNotice);
  for (int i = 1; i <= 16; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(price(i), 0);
    EXPECT_FALSE(drawn(i));
    EXPECT_EQ(shownPrice(i), "0");
    EXPECT_EQ(shown("spiller", i),
              std::string(kStartingSquad[static_cast<std::size_t>(i - 1)].name));
    EXPECT_EQ(shown("to", i), std::to_string(slot(i).total));
  }
  EXPECT_EQ(backend.random.queued(), 0u);

  // A starting player pays 0 wherever he stands, even where a quote was drawn.
  std::swap(slot(2), slot(14));
  state().saleQuotes[2] = SaleQuote{450, true};
  go("sellplayers");
  EXPECT_EQ(price(2), 0);
  EXPECT_EQ(shownPrice(2), "0");
  const Whole money = state().gameMoney;
  press("sell_btn2");
  EXPECT_EQ(message(), "Congratulations, you sold F. Nakamura");
  EXPECT_EQ(state().gameMoney, money);
}

TEST_F(SellScreenTest, QuoteTiersRunFromTheTotalWithEveryBoundInTheHigherRow) {
  struct Tier {
    Whole total, range;
  };
  const Tier tiers[] = {{1, 100},    {99, 100},   {100, 200},  {149, 200},  {150, 300},
                        {199, 300},  {200, 500},  {249, 500},  {250, 1000}, {299, 1000},
                        {300, 1500}, {399, 1500}, {400, 3000}, {745, 3000}};
  for (const Tier& t : tiers) {
    SCOPED_TRACE(t.total);
    endMatchPeriod();
    signed_(16, t.total);
    queue({highest(t.range)});
    go("sellplayers");
    EXPECT_EQ(price(16), t.range - 1);
    EXPECT_EQ(shownPrice(16), std::to_string(t.range - 1));
    endMatchPeriod();
    queue({0.0});  // no row adds a lowest value
    go("sellplayers");
    EXPECT_EQ(price(16), 0);
  }
  EXPECT_EQ(backend.random.queued(), 0u);
}

TEST_F(SellScreenTest, AQuoteHoldsForTheMatchPeriodAndTheSalePaysIt) {
  signed_(12, 180, "W. Signed");
  queue({drawGiving(123, 300)});
  go("sellplayers");
  EXPECT_EQ(price(12), 123);
  EXPECT_TRUE(drawn(12));

  go("sellandbuyplayers");
  go("sellplayers");  // no second draw: nothing queued, the quote stays
  EXPECT_EQ(price(12), 123);
  EXPECT_EQ(backend.random.queued(), 0u);

  const LineTotals before = state().totals;
  press("sell_btn12");
  EXPECT_EQ(message(), "Congratulations, you sold W. Signed");
  EXPECT_EQ(state().gameMoney, 5000 + 123);
  EXPECT_EQ(slot(12), (SquadSlot{}));
  EXPECT_EQ(state().saleQuotes[12].price, 0);
  EXPECT_FALSE(drawn(12));
  EXPECT_EQ(shown("spiller", 12), "");
  EXPECT_EQ(shownPrice(12), "0");
  EXPECT_EQ(state().totals.teamTotal, before.teamTotal);  // a bench slot counts in no line

  // Fifteen players: the emptied slot says so first, every other slot refuses.
  press("sell_btn12");
  EXPECT_EQ(message(), kNoPlayer);
  press("sell_btn3");
  EXPECT_EQ(message(), kFifteen);
  EXPECT_EQ(slot(3).name, "M. Castellano");
  EXPECT_EQ(state().gameMoney, 5123);
}

TEST_F(SellScreenTest, SellingFromTheLineUpRecomputesTheLinesAtOnce) {
  go("sellplayers");
  press("sell_btn8");
  EXPECT_EQ(slot(8).name, "");
  EXPECT_EQ(state().totals.midfieldTotal, 714 - 198 - 400);
  EXPECT_EQ(state().totals.teamTotal, recomputed().teamTotal);
}

TEST_F(SellScreenTest, AnEmptyTeamPageSlotTurnsIntoTheMarketFormOnlyWhileItsQuoteIsDue) {
  emptyTeamPage(7);
  go("sellplayers");
  EXPECT_EQ(slot(7).position, Position::MarketEmpty);
  EXPECT_EQ(slot(7).name, "");
  EXPECT_TRUE(drawn(7));
  EXPECT_EQ(price(7), 0);
  EXPECT_EQ(backend.random.queued(), 0u);

  // A player signed into it in the same match period is worth that 0 until the next match.
  state().transferOffers[1] =
      TransferOffer{SquadSlot{Position::Midfielder, "N. Newman", 50, 50, 50, 50, 50, 250}, 900};
  state().transferOffersDrawn = true;
  go("buyplayers");
  press("buyplayer1_btn");
  ASSERT_EQ(slot(7).name, "N. Newman");
  go("sellplayers");
  EXPECT_EQ(price(7), 0);
  endMatchPeriod();
  queue({highest(1000)});
  go("sellplayers");
  EXPECT_EQ(price(7), 999);

  // With its quote drawn already, a slot in the team-page form keeps form and price.
  emptyTeamPage(7);
  go("sellplayers");
  EXPECT_EQ(slot(7).name, "-");
  EXPECT_EQ(price(7), 999);
  press("sell_btn7");
  EXPECT_EQ(message(), kNoPlayer);
  press("sell_btn1");
  EXPECT_EQ(message(), kFifteen);
}

TEST_F(SellScreenTest, ASignedPlayerWithNoSkillsIsKeptAndWorthNothing) {
  // A total of 0 draws no price, as for an empty slot, but the player stays in the squad.
  slot(10) = SquadSlot{Position::Attacker, "Z. Nought", 0, 0, 0, 0, 0, 0};
  queue({drawGiving(42, 100)});
  go("sellplayers");
  EXPECT_EQ(backend.random.queued(), 1u);  // no draw taken
  EXPECT_EQ(slot(10).name, "Z. Nought");
  EXPECT_EQ(slot(10).position, Position::Attacker);
  EXPECT_EQ(price(10), 0);
  EXPECT_TRUE(drawn(10));
  press("sell_btn10");
  EXPECT_EQ(message(), "Congratulations, you sold Z. Nought");
  EXPECT_EQ(state().gameMoney, 5000);
}

TEST_F(SellScreenTest, AnEmptySlotNeverShowsAnOldPrice) {
  // Line-up editing left a quote behind in a slot that is now empty.
  emptyMarket(13);
  state().saleQuotes[13] = SaleQuote{777, true};
  go("sellplayers");
  EXPECT_EQ(price(13), 0);
  EXPECT_EQ(shownPrice(13), "0");
}

}  // namespace
}  // namespace dd
