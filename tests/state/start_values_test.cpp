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
  // Has to be an ASSERT: it ends the test before the next line forms begin() + 3 on a shorter
  // list.
  ASSERT_GE(r.ads.size(), 3u);
  EXPECT_EQ((std::vector<std::string>(r.ads.begin(), r.ads.begin() + 3)),
            (std::vector<std::string>{"setPublisherKey", "cacheAds", "showAd"}));
  // Only the length is compared, which keeps the key itself out of the test.
  EXPECT_EQ(backend.ads.keyLength(), 36u);
  EXPECT_EQ(label(), "home");
}

TEST_F(StartValuesTest, ClubMoneyFormationAndStadiumStartAsInEveryNewGame) {
  EXPECT_EQ(state().clubName, "FC Boca");
  EXPECT_EQ(state().gameMoney, 5000);
  EXPECT_EQ(state().performanceMood, 0);
  EXPECT_EQ(nameOf(state().formation), "4-4-2");
  EXPECT_EQ(state().totals.defenseTotal, 863);
  EXPECT_EQ(state().totals.midfieldTotal, 714);
  EXPECT_EQ(state().totals.attackTotal, 325);
  EXPECT_EQ(state().totals.teamTotal, 863 + 714 + 325);
  EXPECT_EQ(state().stadium.name, "Vezenzi");
  EXPECT_EQ(state().stadium.capacity, 5000);
  EXPECT_EQ(state().stadium.rating, 0);
  EXPECT_EQ(state().stadiumsForSale[5].name, "Deverteuil");
  EXPECT_EQ(state().stadiumsForSale[5].price, 15000);
  EXPECT_FALSE(state().cup.round.has_value());
  EXPECT_EQ(state().transferOffers[2].player.name, "Mibbs");
  EXPECT_EQ(state().transferOffers[2].player.position, Position::Undrawn);
  EXPECT_EQ(state().opponent.totals.teamTotal, 863 + 714 + 325);
}

TEST_F(StartValuesTest, StartingSquadFillsAllSixteenSlotsWithDistinctNames) {
  // Indexed from 0, while squad slots count from 1, hence totals[i - 1]. The first five add up to
  // 863 (155 + 174 + 184 + 182 + 168), the next four to 714 and the next two to 325, the line
  // totals of a new game.
  const Whole totals[16] = {155, 174, 184, 182, 168, 179, 179, 198,
                            158, 158, 167, 120, 114, 126, 87,  158};
  std::set<std::string> names;
  for (int i = 1; i <= 16; ++i) {
    const SquadSlot& slot = state().squad[i];
    EXPECT_EQ(slot.total, totals[i - 1]) << "slot " << i;
    EXPECT_EQ(slot.total,
              slot.fitness + slot.technique + slot.shooting + slot.overview + slot.mentality);
    // An initial, a full stop, a blank and a surname.
    ASSERT_GE(slot.name.size(), 4u);
    // The cast is needed because isupper is undefined for a negative char; the size check above
    // keeps the indexing in range.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(slot.name[0])));
    EXPECT_EQ(slot.name.substr(1, 2), ". ");
    EXPECT_TRUE(isStartingPlayerName(slot.name));
    names.insert(slot.name);
  }
  EXPECT_EQ(names.size(), 16u);
  EXPECT_EQ(state().squad[1].position, Position::Keeper);
  EXPECT_EQ(state().squad[12].position, Position::Defender);
}

TEST_F(StartValuesTest, RestartOverwritesEverythingAndLeavesExactlyOnePlayTimeClock) {
  // Taken after the normal start, so it already counts the one play-time clock a restart has to
  // replace.
  std::size_t timersAtStart = backend.scheduler.liveTimers();
  state().gameMoney = 12;
  state().squad[3] = SquadSlot{};
  state().stadium.name = "Sion";
  state().cup.round = CupRound::SemiFinal;
  // Drops the calls recorded by the first start, so that the list read at the end holds only what
  // came after it.
  backend.take();
  // Moves virtual time off the first start, so a play start time that was not renewed could not
  // read 2500 below.
  wait(2500);
  // Both restart roads arrive at frame 2; arriving twice must not leave two clocks.
  go("cupTrophy");
  backend.stage.gotoFrame(kInitialValuesFrame);
  backend.stage.gotoFrame(kInitialValuesFrame);
  EXPECT_EQ(backend.scheduler.liveTimers(), timersAtStart);
  EXPECT_EQ(state().gameMoney, 5000);
  // The table counts from 0 and the squad from 1, so slot 3 is filled from entry 2.
  EXPECT_EQ(state().squad[3].name, kStartingSquad[2].name);
  EXPECT_EQ(state().stadium.name, "Vezenzi");
  EXPECT_FALSE(state().cup.running());
  EXPECT_EQ(static_cast<std::uint32_t>(state().playStartTime), 2500u);
  auto r = backend.take();
  // Frame 2 lies past the start-up step, so a restart must not hand over the key or cache again; a
  // further showAd would be allowed.
  for (const auto& call : r.ads) EXPECT_NE(call, "setPublisherKey");
  for (const auto& call : r.ads) EXPECT_NE(call, "cacheAds");
}

}  // namespace
}  // namespace dd
