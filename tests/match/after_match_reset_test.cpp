// nulstilVariablerne: what goes after every match and what stays.
#include <gtest/gtest.h>

#include "match_fixture.h"

namespace dd {
namespace {

struct AfterMatchResetTest : testing::MatchFixture {};

TEST_F(AfterMatchResetTest, ClearsThePerMatchOffersAndKeepsEverythingElse) {
  auto& st = s();
  st.bet = BetSlip{500, 4, 2000};
  st.betOffer[3] = BetOffer{"Ajax", 1, 2, 3, 6, 2};
  st.PlayDollarUpdate = 1;
  st.trainCamp[2] = TrainingCampOffer{10, 20, 30, 40};
  st.TrainCamplistUpdate = 1;
  st.trainingCampTaken = 1;
  st.camp = CampBonus{50, 60, 70};
  game.alletaktikker();
  ASSERT_EQ(st.totals.defenseTotal, 863 + 50);
  st.buyplayer[1] = TransferOffer{"Z. Zed", "A", 1, 2, 3, 4, 5, 15, 99};
  st.buylistUpdate = 1;
  st.sale[7] = SaleQuote{321, 1};
  st.opponent = Opponent{"Testers FC", 1, 2, 3, 6};
  st.match.scorecounterA = 2;
  st.resultComment = "kept";
  st.gameMoney = 1234;
  st.performanceMood = -3;
  st.dyntxterror = "still here";

  game.nulstilVariablerne();

  EXPECT_EQ(st.bet.betMoney, 0);
  EXPECT_EQ(st.bet.odds, 0);
  EXPECT_EQ(st.bet.wonBet, 2000);
  EXPECT_EQ(st.betOffer[3].PlayDollarTXT, "");
  EXPECT_EQ(st.betOffer[3].oddsTXT, 0);
  EXPECT_EQ(st.PlayDollarUpdate, 0);
  EXPECT_EQ(st.trainCamp[2].Price, 0);
  EXPECT_EQ(st.TrainCamplistUpdate, 0);
  EXPECT_EQ(st.trainingCampTaken, 0);
  EXPECT_EQ(st.camp.trainingcampattack, 0);
  EXPECT_EQ(st.totals.defenseTotal, 863) << "recomputed without the camp";
  EXPECT_EQ(st.totals.teamTotal, 863 + 714 + 325);
  EXPECT_EQ(st.buyplayer[1].buyplayerName, "Mibbs");
  EXPECT_EQ(st.buyplayer[1].buyplayerP, "Q");
  EXPECT_EQ(st.buyplayer[1].buyprice, 0);
  EXPECT_EQ(st.buylistUpdate, 0);
  EXPECT_EQ(st.sale[7].sellplayerprice, 0);
  EXPECT_EQ(st.sale[7].sellPlayerUpdate, 0);
  EXPECT_EQ(st.opponent.clubNameopp, "Testers FC");
  EXPECT_EQ(st.match.scorecounterA, 2);
  EXPECT_EQ(st.resultComment, "kept");
  EXPECT_EQ(st.gameMoney, 1234);
  EXPECT_EQ(st.performanceMood, -3);
  EXPECT_EQ(st.dyntxterror, "still here");
}

}  // namespace
}  // namespace dd
