// The $$$ screen: offers, odds, stake steps and the club press.
#include "match/offers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "match/club_lists.h"
#include "match_fixture.h"

namespace dd {
namespace {

using testing::drawGiving;

// Each pair of entries holds the lowest and the highest total of one band, so moving an edge by
// one fails here. The lowest total, 300, is three strengths of 100, the least an offer can have.
TEST(OddsTableTest, BandEdges) {
  const std::pair<Whole, Whole> cases[] = {
      {300, 2},  {1499, 2}, {1500, 3},  {1999, 3},  {2000, 4},  {2499, 4},  {2500, 6},  {2999, 6},
      {3000, 8}, {3499, 8}, {3500, 10}, {3999, 10}, {4000, 14}, {4499, 14}, {4500, 20}, {5997, 20}};
  for (auto [total, odds] : cases) EXPECT_EQ(oddsForTeamTotal(total), odds) << total;
}

TEST(ClubListsTest, FiveListsOfTwentyDistinctNamesOfFourToFifteenCharacters) {
  std::set<std::string_view> all;
  for (int k = 1; k <= 5; ++k) {
    for (std::string_view name : clubList(k)) {
      // Characters, not bytes: count the bytes that start a UTF-8 sequence.
      auto chars =
          std::count_if(name.begin(), name.end(), [](char c) { return (c & 0xC0) != 0x80; });
      EXPECT_GE(chars, 4) << name;
      EXPECT_LE(chars, 15) << name;
      all.insert(name);
    }
  }
  // The set drops repeats, so a name used twice, in one list or across two, would leave fewer than
  // the 5 * 20 = 100 expected.
  EXPECT_EQ(all.size(), 100u);
}

struct DollarScreenTest : testing::MatchFixture {
  Whole stake() { return state().bet.stake; }
  const std::string& message() { return text("dyntxterrorDisplay"); }
};

// Only the first offer's draws are scripted, so its values are checked exactly. Offers 2 to 5 are
// checked against the ranges and lists they must come from.
TEST_F(DollarScreenTest, FirstVisitDrawsFiveOffersInOrderAndLaterVisitsKeepThem) {
  // Offer 1 fully scripted: entry 20, strengths 100, 1899 (the top of R = 1800) and 1000.
  queue({drawGiving(19, 20), 0.0, drawGiving(1899, 1800, 100), drawGiving(1000, 1800, 100)});
  go("playdollar");
  EXPECT_EQ(
      message(),
      "Place a minimum bet of 100 or a maximum bet of 1000 and click on the club you like to play "
      "against. The match will start immediately after.");
  EXPECT_EQ(text("betMoneyDisplay"), "0");
  EXPECT_EQ(text("gameMoneyDisplay"), "5000");
  const auto& first = state().betOffers[1];
  EXPECT_EQ(first.clubName, clubList(1)[19]);
  EXPECT_EQ(first.totals.defenseTotal, 100);
  EXPECT_EQ(first.totals.midfieldTotal, 1899);
  EXPECT_EQ(first.totals.attackTotal, 1000);
  // 100 + 1899 + 1000 = 2999, the last total that still pays 6; one more would pay 8.
  EXPECT_EQ(text("teamTotalClub1TXTDisplay"), "2999");
  EXPECT_EQ(text("odds1TXTDisplay"), "6");
  // Indexed by offer number, with slot 0 unused. A strength runs from 100 to spread + 99, so offer
  // 2 may have 100 to 2099.
  const Whole spread[] = {0, 1800, 2000, 1500, 2000, 1500};
  for (int k = 1; k <= 5; ++k) {
    const auto& o = state().betOffers[k];
    auto list = clubList(k);
    EXPECT_NE(std::find(list.begin(), list.end(), o.clubName), list.end()) << k;
    for (Whole v : {o.totals.defenseTotal, o.totals.midfieldTotal, o.totals.attackTotal}) {
      EXPECT_GE(v, 100);
      EXPECT_LE(v, spread[k] + 99);
    }
    EXPECT_EQ(o.odds, oddsForTeamTotal(o.totals.teamTotal));
    EXPECT_EQ(text("PlayDollar" + std::to_string(k) + "TXTDisplay"), o.clubName);
  }
  // A copy, not a reference: a redraw on the second visit would change the state but not this, and
  // the names would differ.
  auto offers = state().betOffers;
  press("playDollarPilOp_btn");
  go("home");
  go("playdollar");
  EXPECT_EQ(stake(), 100);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(state().betOffers[k].clubName, offers[k].clubName);
  EXPECT_EQ(text("PlayDollar3TXTDisplay"), offers[3].clubName);
}

TEST_F(DollarScreenTest, StakeStepsOnePastEachLimitAndTheClubPressRefusesIt) {
  go("playdollar");
  press("playDollarPilNed_btn");
  EXPECT_EQ(message(), "You have to bet atleast 100 of your game money.");
  EXPECT_EQ(stake(), 0);
  press("playDollarTxt1_btn");
  EXPECT_EQ(label(), "playdollar");

  // A step up is refused only once the stake is already past a limit. From 1000 the eleventh press
  // still goes to 1100; the twelfth is refused and leaves 1100 standing.
  for (int i = 0; i < 11; ++i) press("playDollarPilOp_btn");
  EXPECT_EQ(stake(), 1100);
  EXPECT_EQ(text("betMoneyDisplay"), "1100");
  press("playDollarPilOp_btn");
  EXPECT_EQ(message(), "Sorry, but 1000 is the maximum bet allowed.");
  EXPECT_EQ(stake(), 1100);
  press("playDollarTxt2_btn");
  EXPECT_EQ(message(), "Sorry, but 1000 is the maximum bet allowed.");
  EXPECT_EQ(label(), "playdollar");

  // Money spent elsewhere after the stake was set: the money test comes first.
  state().gameMoney = 900;
  // The stake of 1100 now breaks both limits, 900 in hand and the maximum of 1000, so the message
  // shows which test runs first.
  press("playDollarTxt2_btn");
  EXPECT_EQ(message(), "You can`t afford to bet this much money.");
  state().gameMoney = 5000;

  // One step down gives 1000, exactly the maximum, which the club press accepts.
  press("playDollarPilNed_btn");
  press("playDollarTxt2_btn");
  EXPECT_EQ(frame(), 196) << "the match has started";
  EXPECT_EQ(state().bet.prize, 1000 * state().betOffers[2].odds);
  EXPECT_EQ(state().gameMoney, 5000) << "no money moves at the press";
}

TEST_F(DollarScreenTest, SteppingUpFromZeroStopsOneStepPastTheMoneyOrTheMaximum) {
  struct Case {
    Whole money;
    Whole highest;
    const char* refusal;  // of the next step up and of a club press
  };
  const char* cantAfford = "You can`t afford to bet this much money.";
  // With 250 the steps go 100, 200, 300: 300 is the first stake above the money, so the next step
  // is refused. With 1000 in hand, 1100 breaks both limits and the money message wins.
  const Case cases[] = {{250, 300, cantAfford},
                        {0, 100, cantAfford},
                        {1000, 1100, cantAfford},
                        {5000, 1100, "Sorry, but 1000 is the maximum bet allowed."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.money);
    state().gameMoney = c.money;
    // The stake outlives a visit to the screen, so each case has to put it back to 0 itself.
    state().bet.stake = 0;
    go("playdollar");
    // The highest stake here takes eleven presses, so with fifteen the last one is a refused step
    // in every case and its message is the one left showing.
    for (int i = 0; i < 15; ++i) press("playDollarPilOp_btn");
    EXPECT_EQ(stake(), c.highest);
    EXPECT_EQ(message(), c.refusal);
    // Clearing the message proves that the club press writes the refusal itself and does not just
    // leave the one from the last step.
    state().message = "";
    press("playDollarTxt1_btn");
    EXPECT_EQ(label(), "playdollar");
    EXPECT_EQ(message(), c.refusal);
  }
}

TEST_F(DollarScreenTest, AcceptedPressCopiesExactlyThePressedOffer) {
  go("playdollar");
  press("playDollarPilOp_btn");
  // Taken before the press, so the checks compare with the offers as they stood on the screen,
  // even if the press altered the list.
  auto offers = state().betOffers;
  press("playDollarTxt4_btn");
  const auto& o = offers[4];
  EXPECT_EQ(state().opponent.clubName, o.clubName);
  EXPECT_EQ(state().opponent.totals.defenseTotal, o.totals.defenseTotal);
  EXPECT_EQ(state().opponent.totals.midfieldTotal, o.totals.midfieldTotal);
  EXPECT_EQ(state().opponent.totals.attackTotal, o.totals.attackTotal);
  EXPECT_EQ(state().opponent.totals.teamTotal, o.totals.teamTotal);
  EXPECT_EQ(state().bet.odds, o.odds);
  EXPECT_EQ(state().bet.prize, 100 * o.odds);
  EXPECT_EQ(state().betOffers[5].clubName, offers[5].clubName);
  EXPECT_EQ(text("clubNameoppDisplay"), o.clubName);
}

}  // namespace
}  // namespace dd
