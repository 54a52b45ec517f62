// The buy screen: three offers drawn once per match period, priced by tiers,
// raised by the stadium bonus.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "economy/name_pools.h"
#include "economy_fixture.h"

namespace dd {
namespace {

using testing::highest;
using testing::drawGiving;

using Skills = std::array<Whole, 5>;

Skills spread(Whole total) {
  Skills skills{};
  for (std::size_t i = 0; i < 5; ++i) skills[i] = total / 5 + (static_cast<Whole>(i) < total % 5);
  return skills;
}

struct BuyScreenTest : testing::EconomyFixture {
  void queueOffer(double pos, double name, const Skills& skills) {
    queue({pos, name});
    for (Whole skill : skills) queue({drawGiving(skill, 100)});
  }
  // Three offers of the given skills, then the three price draws.
  void enterWith(const Skills& a, const Skills& b, const Skills& c, std::array<double, 3> prices) {
    queueOffer(0.0, 0.0, a);
    queueOffer(0.0, 0.0, b);
    queueOffer(0.0, 0.0, c);
    queue({prices[0], prices[1], prices[2]});
    go("buyplayers");
  }
  void expectShown(int k) {
    const TransferOffer& o = s().buyplayer[k];
    EXPECT_EQ(shown("buyplayerP", k), o.buyplayerP);
    EXPECT_EQ(shown("buyplayerName", k), o.buyplayerName);
    EXPECT_EQ(shown("buyplayerF", k), std::to_string(o.buyplayerF));
    EXPECT_EQ(shown("buyplayerM", k), std::to_string(o.buyplayerM));
    EXPECT_EQ(shown("buyplayerTo", k), std::to_string(o.buyplayerTo));
    EXPECT_EQ(shown("buyprice", k), std::to_string(o.buyprice));
  }
};

TEST_F(BuyScreenTest, FirstEntryDrawsPositionNameAndSkillsOfEachOfferThenThePrices) {
  queueOffer(0.0, 0.0, {0, 1, 2, 3, 4});
  queueOffer(highest(4), highest(505), {99, 99, 99, 99, 99});
  queueOffer(drawGiving(2, 4), drawGiving(502, 505), {10, 20, 30, 40, 0});
  // Offer 3's total is exactly 100: the second row, 200 + floor(u x 1000).
  queue({0.0, highest(20000), drawGiving(7, 1000)});
  go("buyplayers");

  const TransferOffer& a = s().buyplayer[1];
  const TransferOffer& b = s().buyplayer[2];
  const TransferOffer& c = s().buyplayer[3];
  EXPECT_EQ(a.buyplayerP, "G");
  EXPECT_EQ(a.buyplayerName, namePool(1)[0]);
  EXPECT_EQ(a.buyplayerTo, 10);
  EXPECT_EQ(a.buyprice, 100);
  EXPECT_EQ(b.buyplayerP, "A");
  EXPECT_EQ(b.buyplayerName, namePool(2)[504]);
  EXPECT_EQ(b.buyplayerTo, 495);
  EXPECT_EQ(b.buyprice, 20399);
  EXPECT_EQ(c.buyplayerP, "M");
  EXPECT_EQ(c.buyplayerName, namePool(3)[502]);
  EXPECT_EQ(c.buyplayerO, 40);
  EXPECT_EQ(c.buyprice, 207);
  EXPECT_EQ(c.buyplayerTo, 100);
  EXPECT_EQ(backend.random.queued(), 0u);
  for (int k = 1; k <= 3; ++k) expectShown(k);
  EXPECT_EQ(text("gameMoneyDisplay"), "5000");
  EXPECT_EQ(message(), "");
  EXPECT_EQ(s().buylistUpdate, 1);

  // The drawn letter and name go to the debug log, never to the screen.
  const auto trace = backend.take().trace;
  for (const std::string& drawn : {a.buyplayerP, a.buyplayerName, b.buyplayerName}) {
    bool logged = false;
    for (const auto& line : trace) logged |= line.find(drawn) != std::string::npos;
    EXPECT_TRUE(logged) << drawn;
  }

  // Back in the same match period: nothing drawn, nothing changed.
  const TransferOffer before = b;
  go("sellandbuyplayers");
  go("buyplayers");
  EXPECT_EQ(s().buyplayer[2].buyplayerTo, before.buyplayerTo);
  EXPECT_EQ(s().buyplayer[2].buyprice, before.buyprice);
  expectShown(2);

  // After the match: three new offers.
  endMatchPeriod();
  enterWith(spread(5), spread(5), spread(5), {0.0, 0.0, 0.0});
  EXPECT_EQ(s().buyplayer[2].buyplayerTo, 5);
  EXPECT_EQ(s().buyplayer[2].buyplayerName, namePool(2)[0]);
}

TEST_F(BuyScreenTest, PriceTiersTakeTheTotalBeforeTheBonusAndEveryBoundToTheHigherRow) {
  struct Tier {
    Whole total, base, range;
  };
  const Tier tiers[] = {{0, 100, 500},     {99, 100, 500},    {100, 200, 1000},  {149, 200, 1000},
                        {150, 300, 3000},  {199, 300, 3000},  {200, 400, 5000},  {249, 400, 5000},
                        {250, 400, 10000}, {299, 400, 10000}, {300, 400, 15000}, {399, 400, 15000},
                        {400, 400, 20000}, {495, 400, 20000}};
  for (const Tier& t : tiers) {
    SCOPED_TRACE(t.total);
    s().buylistUpdate = 0;
    enterWith(spread(t.total), spread(t.total), spread(t.total),
              {0.0, highest(t.range), drawGiving(1, t.range)});
    EXPECT_EQ(s().buyplayer[1].buyprice, t.base);
    EXPECT_EQ(s().buyplayer[2].buyprice, t.base + t.range - 1);
    EXPECT_EQ(s().buyplayer[3].buyprice, t.base + 1);
  }
}

TEST_F(BuyScreenTest, StadiumBonusRaisesEverySkillOnceAfterThePriceIsDrawn) {
  s().stadion.stadionRating = 3;
  enterWith({99, 99, 99, 99, 3}, {0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}, {0.0, 0.0, highest(500)});
  const TransferOffer& a = s().buyplayer[1];
  EXPECT_EQ(a.buyplayerF, 129);
  EXPECT_EQ(a.buyplayerM, 33);
  EXPECT_EQ(a.buyplayerTo, 549);
  EXPECT_EQ(a.buyprice, 400);  // the row of 300 to 399, the drawn total
  EXPECT_EQ(s().buyplayer[2].buyplayerTo, 150);
  EXPECT_EQ(s().buyplayer[2].buyprice, 100);
  EXPECT_EQ(s().buyplayer[3].buyprice, 599);
  for (int k = 1; k <= 3; ++k) expectShown(k);

  // A later entry, or a stadium bought meanwhile, adds nothing more.
  s().stadion.stadionRating = 5;
  go("buyplayers");
  EXPECT_EQ(s().buyplayer[1].buyplayerTo, 549);
  EXPECT_EQ(s().buyplayer[2].buyplayerF, 30);

  // The draw after the match uses the rating of that moment: 5 gives 50 to 149.
  endMatchPeriod();
  enterWith({0, 0, 0, 0, 0}, {99, 99, 99, 99, 99}, spread(0), {0.0, 0.0, 0.0});
  EXPECT_EQ(s().buyplayer[1].buyplayerF, 50);
  EXPECT_EQ(s().buyplayer[1].buyplayerTo, 250);
  EXPECT_EQ(s().buyplayer[2].buyplayerS, 149);
  EXPECT_EQ(s().buyplayer[2].buyplayerTo, 745);
}

TEST_F(BuyScreenTest, ANameWithLettersBeyondAsciiIsStoredAndShownAsDrawn) {
  const NamePool pool = namePool(1);
  auto beyondAscii = [](std::string_view name) {
    return std::any_of(name.begin(), name.end(), [](char c) { return c & 0x80; });
  };
  const auto index =
      static_cast<std::size_t>(std::find_if(pool.begin(), pool.end(), beyondAscii) - pool.begin());
  ASSERT_LT(index, pool.size());
  queueOffer(0.0, drawGiving(static_cast<Whole>(index), 505), spread(60));
  queueOffer(0.0, 0.0, spread(60));
  queueOffer(0.0, 0.0, spread(60));
  queue({0.0, 0.0, 0.0});
  go("buyplayers");
  EXPECT_EQ(s().buyplayer[1].buyplayerName, pool[index]);
  EXPECT_EQ(shown("buyplayerName", 1), pool[index]);
}

TEST_F(BuyScreenTest, EachEntryFreesTheFirstTeamPageSlotOnly) {
  emptyTeamPage(3);
  emptyTeamPage(9);
  game.alletaktikker();
  const LineTotals totals = s().totals;
  enterWith(spread(50), spread(50), spread(50), {0.0, 0.0, 0.0});
  EXPECT_EQ(slot(3).p, "");
  EXPECT_EQ(slot(3).spiller, "");
  EXPECT_EQ(slot(9).spiller, "-");
  EXPECT_EQ(s().totals.teamTotal, totals.teamTotal);
  go("buyplayers");  // no draw this time, still one slot freed
  EXPECT_EQ(slot(9).spiller, "");
  EXPECT_EQ(backend.random.queued(), 0u);
}

}  // namespace
}  // namespace dd
