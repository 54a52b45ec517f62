// The start-up step and the initial-values step: what a new game starts from.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "shell/screen_table.h"
#include "state/initial_values.h"
#include "state/starting_squad.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

using testing::GameFixture;

struct StartValuesTest : GameFixture {};

TEST_F(StartValuesTest, StartUpHandsTheKeyCachesAndAsksForAnAdvertInThatOrder) {
  auto r = backend.take();
  ASSERT_GE(r.ads.size(), 3u);
  EXPECT_EQ((std::vector<std::string>(r.ads.begin(), r.ads.begin() + 3)),
            (std::vector<std::string>{"setPublisherKey", "cacheAds", "showAd"}));
  EXPECT_EQ(backend.ads.keyLength(), 36u);
  EXPECT_EQ(label(), "home");
}

TEST_F(StartValuesTest, ClubMoneyFormationAndStadiumStartAsInEveryNewGame) {
  EXPECT_EQ(s().clubName, "FC Boca");
  EXPECT_EQ(s().gameMoney, 5000);
  EXPECT_EQ(s().performanceMood, 0);
  EXPECT_EQ(s().tactic, "4-4-2");
  EXPECT_EQ(s().totals.defenseTotal, 863);
  EXPECT_EQ(s().totals.midfieldTotal, 714);
  EXPECT_EQ(s().totals.attackTotal, 325);
  EXPECT_EQ(s().totals.teamTotal, 863 + 714 + 325);
  EXPECT_EQ(s().stadion.stadionName, "Vezenzi");
  EXPECT_EQ(s().stadion.stadionCapacity, 5000);
  EXPECT_EQ(s().stadion.stadionRating, 0);
  EXPECT_EQ(s().stadionForSale[5].stadionName, "Deverteuil");
  EXPECT_EQ(s().stadionForSale[5].stadionPrice, 15000);
  EXPECT_EQ(s().cup.CupEriGang, 0);
  EXPECT_EQ(s().cup.whatCupFinal, "");
  EXPECT_EQ(s().buyplayer[2].buyplayerName, "Mibbs");
  EXPECT_EQ(s().buyplayer[2].buyplayerP, "Q");
  EXPECT_EQ(s().opponent.teamTotalopp, 863 + 714 + 325);
}

TEST_F(StartValuesTest, StartingSquadFillsAllSixteenSlotsWithDistinctNames) {
  const Whole totals[16] = {155, 174, 184, 182, 168, 179, 179, 198,
                            158, 158, 167, 120, 114, 126, 87,  158};
  std::set<std::string> names;
  for (int i = 1; i <= 16; ++i) {
    const SquadSlot& slot = s().spiller[i];
    EXPECT_EQ(slot.to, totals[i - 1]) << "slot " << i;
    EXPECT_EQ(slot.to, slot.f + slot.t + slot.s + slot.o + slot.m);
    // An initial, a full stop, a blank and a surname.
    ASSERT_GE(slot.spiller.size(), 4u);
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(slot.spiller[0])));
    EXPECT_EQ(slot.spiller.substr(1, 2), ". ");
    EXPECT_TRUE(isStartingPlayerName(slot.spiller));
    names.insert(slot.spiller);
  }
  EXPECT_EQ(names.size(), 16u);
  EXPECT_EQ(s().spiller[1].p, "G");
  EXPECT_EQ(s().spiller[12].p, "D");
}

TEST_F(StartValuesTest, RestartOverwritesEverythingAndLeavesExactlyOnePlayTimeClock) {
  std::size_t timersAtStart = backend.scheduler.liveTimers();
  s().gameMoney = 12;
  s().spiller[3] = SquadSlot{"", "", 0, 0, 0, 0, 0, 0};
  s().stadion.stadionName = "Sion";
  s().cup.CupEriGang = 1;
  backend.take();
  wait(2500);
  // Both restart roads arrive at frame 2; arriving twice must not leave two clocks.
  go("cupTrophy");
  backend.stage.gotoFrame(kInitialValuesFrame);
  backend.stage.gotoFrame(kInitialValuesFrame);
  EXPECT_EQ(backend.scheduler.liveTimers(), timersAtStart);
  EXPECT_EQ(s().gameMoney, 5000);
  EXPECT_EQ(s().spiller[3].spiller, kStartingSquad[2].spiller);
  EXPECT_EQ(s().stadion.stadionName, "Vezenzi");
  EXPECT_EQ(s().cup.CupEriGang, 0);
  EXPECT_EQ(static_cast<std::uint32_t>(s().startTime), 2500u);
  auto r = backend.take();
  for (const auto& call : r.ads) EXPECT_NE(call, "setPublisherKey");
  for (const auto& call : r.ads) EXPECT_NE(call, "cacheAds");
}

}  // namespace
}  // namespace dd
