// The after-match reset: what goes after every match and what stays.
#include "match/after_match_reset.h"

#include <gtest/gtest.h>

#include "match_fixture.h"
#include "squad/formation.h"

namespace dd {
namespace {

// Adds nothing to the match fixture. The test counts on line totals of 863, 714 and 325 without a
// camp.
struct AfterMatchResetTest : testing::MatchFixture {};

TEST_F(AfterMatchResetTest, ClearsThePerMatchOffersAndKeepsEverythingElse) {
  auto& st = state();
  // Each group of offers gets one filled entry, at differing indexes, to stand for its whole
  // array.
  st.bet = BetSlip{500, 4, 2000};
  st.betOffers[3] = BetOffer{"Ajax", {1, 2, 3, 6}, 2};
  st.betOffersDrawn = true;
  st.campOffers[2] = TrainingCampOffer{10, 20, 30, 40};
  st.campOffersDrawn = true;
  st.campBought = true;
  st.campBonus = CampBonus{50, 60, 70};
  // The totals are stored, so a bonus written straight into the state counts only after this call.
  // The assertion that follows matters too: if the total were not 913 before the reset, finding
  // 863 afterwards would not prove a recompute.
  recomputeLineTotals(game);
  ASSERT_EQ(st.totals.defenseTotal, 863 + 50);
  st.transferOffers[1] =
      TransferOffer{SquadSlot{Position::Attacker, "Z. Zed", 1, 2, 3, 4, 5, 15}, 99};
  st.transferOffersDrawn = true;
  st.saleQuotes[7] = SaleQuote{321, true};
  st.opponent = Opponent{"Testers FC", {1, 2, 3, 6}};
  st.match.clubGoals = 2;
  st.resultComment = "kept";
  st.gameMoney = 1234;
  st.performanceMood = -3;
  st.message = "still here";

  resetAfterMatch(game);

  EXPECT_EQ(st.bet.stake, 0);
  EXPECT_EQ(st.bet.odds, 0);
  // The prize outlives the stake and the odds, so the slip must not be cleared as a whole.
  EXPECT_EQ(st.bet.prize, 2000);
  EXPECT_EQ(st.betOffers[3].clubName, "");
  EXPECT_EQ(st.betOffers[3].odds, 0);
  EXPECT_FALSE(st.betOffersDrawn);
  EXPECT_EQ(st.campOffers[2].price, 0);
  EXPECT_FALSE(st.campOffersDrawn);
  EXPECT_FALSE(st.campBought);
  EXPECT_EQ(st.campBonus.attack, 0);
  EXPECT_EQ(st.totals.defenseTotal, 863) << "recomputed without the camp";
  EXPECT_EQ(st.totals.teamTotal, 863 + 714 + 325);
  // A cleared transfer offer holds this placeholder name and an undrawn position, not an empty
  // name.
  EXPECT_EQ(st.transferOffers[1].player.name, "Mibbs");
  EXPECT_EQ(st.transferOffers[1].player.position, Position::Undrawn);
  EXPECT_EQ(st.transferOffers[1].price, 0);
  EXPECT_FALSE(st.transferOffersDrawn);
  EXPECT_EQ(st.saleQuotes[7].price, 0);
  EXPECT_FALSE(st.saleQuotes[7].drawn);
  // From here on, the values set above must come through the reset unchanged.
  EXPECT_EQ(st.opponent.clubName, "Testers FC");
  EXPECT_EQ(st.match.clubGoals, 2);
  EXPECT_EQ(st.resultComment, "kept");
  EXPECT_EQ(st.gameMoney, 1234);
  EXPECT_EQ(st.performanceMood, -3);
  EXPECT_EQ(st.message, "still here");
}

}  // namespace
}  // namespace dd
