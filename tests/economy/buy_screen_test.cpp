// The buy screen: three offers drawn once per match period, priced by tiers,
// raised by the stadium bonus.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "economy/name_pools.h"
#include "economy_fixture.h"

namespace dd {
namespace {

using testing::drawGiving;
using testing::highest;

using Skills = std::array<Whole, 5>;

// Splits a total into five skills that add up to it, the first total % 5 of them one higher: 99
// gives 20, 20, 20, 20, 19. Totals from 0 to 495 keep each skill within 0 to 99, which a draw over
// 100 can give.
Skills spread(Whole total) {
  Skills skills{};
  for (std::size_t i = 0; i < 5; ++i) skills[i] = total / 5 + (static_cast<Whole>(i) < total % 5);
  return skills;
}

struct BuyScreenTest : testing::EconomyFixture {
  // Queues the seven draws of one offer in the order the screen takes them: position, name, then
  // the five skills. A changed order would hand a skill's draw to the name.
  void queueOffer(double pos, double name, const Skills& skills) {
    queue({pos, name});
    for (Whole skill : skills) queue({drawGiving(skill, 100)});
  }
  // Three offers of the given skills, then the three price draws.
  void enterWith(const Skills& a, const Skills& b, const Skills& c, std::array<double, 3> prices) {
    // The screen draws all three offers before it prices the first, so the 21 offer draws go in
    // ahead of the three prices. Position and name draws of 0.0 make every offer a keeper with the
    // first name of its pool.
    queueOffer(0.0, 0.0, a);
    queueOffer(0.0, 0.0, b);
    queueOffer(0.0, 0.0, c);
    queue({prices[0], prices[1], prices[2]});
    go("buyplayers");
  }
  // Compares the screen with the state, not with fixed values, so the tests check the state's own
  // numbers separately. k runs from 1 to 3, like the offers.
  void expectShown(int k) {
    const TransferOffer& o = state().transferOffers[k];
    EXPECT_EQ(shown("buyplayerP", k), positionLetter(o.player.position));
    EXPECT_EQ(shown("buyplayerName", k), o.player.name);
    EXPECT_EQ(shown("buyplayerF", k), std::to_string(o.player.fitness));
    EXPECT_EQ(shown("buyplayerM", k), std::to_string(o.player.mentality));
    EXPECT_EQ(shown("buyplayerTo", k), std::to_string(o.player.total));
    EXPECT_EQ(shown("buyprice", k), std::to_string(o.price));
  }
};

TEST_F(BuyScreenTest, FirstEntryDrawsPositionNameAndSkillsOfEachOfferThenThePrices) {
  queueOffer(0.0, 0.0, {0, 1, 2, 3, 4});
  // The top of each range: the last of four positions, the last of 505 names and a total of 5 x 99
  // = 495. Name 504 has a different initial in pool 2 than in pools 1 and 3, so it also shows
  // which pool was used.
  queueOffer(highest(4), highest(505), {99, 99, 99, 99, 99});
  queueOffer(drawGiving(2, 4), drawGiving(502, 505), {10, 20, 30, 40, 0});
  // Offer 3's total is exactly 100: the second row, 200 + floor(u x 1000).
  queue({0.0, highest(20000), drawGiving(7, 1000)});
  go("buyplayers");

  const TransferOffer& a = state().transferOffers[1];
  const TransferOffer& b = state().transferOffers[2];
  const TransferOffer& c = state().transferOffers[3];
  EXPECT_EQ(a.player.position, Position::Keeper);
  EXPECT_EQ(a.player.name, namePool(1)[0]);
  EXPECT_EQ(a.player.total, 10);
  EXPECT_EQ(a.price, 100);
  EXPECT_EQ(b.player.position, Position::Attacker);
  EXPECT_EQ(b.player.name, namePool(2)[504]);
  EXPECT_EQ(b.player.total, 495);
  // The top row starts at 400 and its highest draw adds 19999.
  EXPECT_EQ(b.price, 20399);
  EXPECT_EQ(c.player.position, Position::Midfielder);
  EXPECT_EQ(c.player.name, namePool(3)[502]);
  EXPECT_EQ(c.player.overview, 40);
  EXPECT_EQ(c.price, 207);
  EXPECT_EQ(c.player.total, 100);
  // All 24 queued draws are used up, seven for each offer and three prices.
  EXPECT_EQ(backend.random.queued(), 0u);
  for (int k = 1; k <= 3; ++k) expectShown(k);
  EXPECT_EQ(text("gameMoneyDisplay"), "5000");
  EXPECT_EQ(message(), "");
  EXPECT_TRUE(state().transferOffersDrawn);

  // The drawn letter and name go to the debug log, never to the screen.
  const auto trace = backend.take().trace;
  for (const std::string& drawn :
       {std::string(positionLetter(a.player.position)), a.player.name, b.player.name}) {
    bool logged = false;
    for (const auto& line : trace) logged |= line.find(drawn) != std::string::npos;
    EXPECT_TRUE(logged) << drawn;
  }

  // Back in the same match period: nothing drawn, nothing changed.
  const TransferOffer before = b;
  // The copy taken above is needed because b refers to the live offer and would follow any change
  // to it.
  go("sellandbuyplayers");
  go("buyplayers");
  EXPECT_EQ(state().transferOffers[2].player.total, before.player.total);
  EXPECT_EQ(state().transferOffers[2].price, before.price);
  expectShown(2);

  // After the match: three new offers.
  endMatchPeriod();
  // The reset makes the next entry draw again; a total of 5 is one point in each skill, unlike the
  // 495 this offer held before.
  enterWith(spread(5), spread(5), spread(5), {0.0, 0.0, 0.0});
  EXPECT_EQ(state().transferOffers[2].player.total, 5);
  EXPECT_EQ(state().transferOffers[2].player.name, namePool(2)[0]);
}

TEST_F(BuyScreenTest, PriceTiersTakeTheTotalBeforeTheBonusAndEveryBoundToTheHigherRow) {
  struct Tier {
    Whole total, base, range;
  };
  // Each row appears with its lowest and highest total. The rows from 200 up share the base 400,
  // so only their ranges tell them apart.
  const Tier tiers[] = {{0, 100, 500},     {99, 100, 500},    {100, 200, 1000},  {149, 200, 1000},
                        {150, 300, 3000},  {199, 300, 3000},  {200, 400, 5000},  {249, 400, 5000},
                        {250, 400, 10000}, {299, 400, 10000}, {300, 400, 15000}, {399, 400, 15000},
                        {400, 400, 20000}, {495, 400, 20000}};
  for (const Tier& t : tiers) {
    SCOPED_TRACE(t.total);
    // Clearing the flag alone makes the next entry draw again, with no match reset in between.
    state().transferOffersDrawn = false;
    // Three equal totals let one entry test the lowest price, the highest and the one just above
    // the lowest. A total of 150 gives 300, 3299 and 301.
    enterWith(spread(t.total), spread(t.total), spread(t.total),
              {0.0, highest(t.range), drawGiving(1, t.range)});
    EXPECT_EQ(state().transferOffers[1].price, t.base);
    EXPECT_EQ(state().transferOffers[2].price, t.base + t.range - 1);
    EXPECT_EQ(state().transferOffers[3].price, t.base + 1);
  }
}

TEST_F(BuyScreenTest, StadiumBonusRaisesEverySkillOnceAfterThePriceIsDrawn) {
  state().stadium.rating = 3;
  // Rating 3 adds 30 to every skill. The first offer is drawn with 4 x 99 + 3 = 399 and ends at
  // 549.
  enterWith({99, 99, 99, 99, 3}, {0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}, {0.0, 0.0, highest(500)});
  const TransferOffer& a = state().transferOffers[1];
  EXPECT_EQ(a.player.fitness, 129);
  EXPECT_EQ(a.player.mentality, 33);
  EXPECT_EQ(a.player.total, 549);
  EXPECT_EQ(a.price, 400);  // the row of 300 to 399, the drawn total
  EXPECT_EQ(state().transferOffers[2].player.total, 150);
  // Priced at its drawn total of 0. The raised total of 150 would fall in the row that starts at
  // 300.
  EXPECT_EQ(state().transferOffers[2].price, 100);
  EXPECT_EQ(state().transferOffers[3].price, 599);
  for (int k = 1; k <= 3; ++k) expectShown(k);

  // A later entry, or a stadium bought meanwhile, adds nothing more.
  state().stadium.rating = 5;
  go("buyplayers");
  EXPECT_EQ(state().transferOffers[1].player.total, 549);
  EXPECT_EQ(state().transferOffers[2].player.fitness, 30);

  // The draw after the match uses the rating of that moment: 5 gives 50 to 149.
  endMatchPeriod();
  // All skills 0 and all skills 99 give both ends of the raised range: 50 and 149 a skill, 250 and
  // 745 in total.
  enterWith({0, 0, 0, 0, 0}, {99, 99, 99, 99, 99}, spread(0), {0.0, 0.0, 0.0});
  EXPECT_EQ(state().transferOffers[1].player.fitness, 50);
  EXPECT_EQ(state().transferOffers[1].player.total, 250);
  EXPECT_EQ(state().transferOffers[2].player.shooting, 149);
  EXPECT_EQ(state().transferOffers[2].player.total, 745);
}

TEST_F(BuyScreenTest, ANameWithLettersBeyondAsciiIsStoredAndShownAsDrawn) {
  const NamePool pool = namePool(1);
  auto beyondAscii = [](std::string_view name) {
    // In UTF-8 every byte of a character outside ASCII has its top bit set, so testing single
    // bytes finds such a name.
    return std::any_of(name.begin(), name.end(), [](char c) { return c & 0x80; });
  };
  const auto index =
      static_cast<std::size_t>(std::find_if(pool.begin(), pool.end(), beyondAscii) - pool.begin());
  // With no such name the search ends at pool.size(), and pool[index] below would read past the
  // pool.
  ASSERT_LT(index, pool.size());
  queueOffer(0.0, drawGiving(static_cast<Whole>(index), 505), spread(60));
  queueOffer(0.0, 0.0, spread(60));
  queueOffer(0.0, 0.0, spread(60));
  queue({0.0, 0.0, 0.0});
  go("buyplayers");
  EXPECT_EQ(state().transferOffers[1].player.name, pool[index]);
  EXPECT_EQ(shown("buyplayerName", 1), pool[index]);
}

TEST_F(BuyScreenTest, EachEntryFreesTheFirstTeamPageSlotOnly) {
  emptyTeamPage(3);
  emptyTeamPage(9);
  // Brings the totals up to date with both slots empty, so the later comparison shows only what
  // changing the empty form does: nothing.
  recomputeLineTotals(game);
  const LineTotals totals = state().totals;
  enterWith(spread(50), spread(50), spread(50), {0.0, 0.0, 0.0});
  EXPECT_EQ(slot(3).position, Position::MarketEmpty);
  EXPECT_EQ(slot(3).name, "");
  EXPECT_EQ(slot(9).name, "-");
  EXPECT_EQ(state().totals.teamTotal, totals.teamTotal);
  go("buyplayers");  // no draw this time, still one slot freed
  EXPECT_EQ(slot(9).name, "");
  EXPECT_EQ(backend.random.queued(), 0u);
}

}  // namespace
}  // namespace dd
