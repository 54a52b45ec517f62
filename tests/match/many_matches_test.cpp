// Matches played back to back through the screens: nothing piles up, money stays sound.
#include <gtest/gtest.h>

#include "match_fixture.h"

namespace dd {
namespace {

// Each playOne call stops on the result screen, so a test has to press its way off it before the
// next match. A failed ASSERT inside playOne returns from that helper alone; the test body carries
// on.
struct ManyMatchesTest : testing::MatchFixture {
  // From the $$$ screen with a stake of 100 on offer k to the result screen.
  void playOne(int k) {
    go("playdollar");
    press("playDollarPilOp_btn");
    Whole money = state().gameMoney;
    press("playDollarTxt" + std::to_string(k) + "_btn");
    ASSERT_EQ(frame(), 196);
    while (label() != "result") {
      wait(40);
      // The wait can land on the result screen, where the stake is settled; leaving first keeps
      // that payment out of the money check.
      if (label() == "result") break;
      ASSERT_EQ(state().gameMoney, money) << "nothing moves money during the match";
      ASSERT_LE(backend.stage.clipsOnStage(), 1u);
      ASSERT_LE(backend.stage.clips().size(), 1u);
    }
  }
};

TEST_F(ManyMatchesTest, TimersSubscriptionsAndClipsStayAtWhatOneMatchNeeds) {
  backend.random.seed(7);
  std::size_t timersAfterFirst = 0, subsAfterFirst = 0, straysAfterFirst = 0;
  for (int match = 1; match <= 12; ++match) {
    SCOPED_TRACE(match);
    // 1 + match % 5 runs through offers 2, 3, 4, 5, 1 and round again, so twelve matches use every
    // offer at least twice.
    playOne(1 + match % 5);
    EXPECT_GT(state().match.matchTimeMs, 15000);
    EXPECT_LE(state().match.matchTimeMs, 15000 + 5000 + 4000 + 80);
    press("home_btn13");
    wait(6000);  // the fade ends
    EXPECT_GE(state().gameMoney, 0);
    EXPECT_EQ(backend.stage.clips().size(), 0u);
    EXPECT_EQ(backend.stage.liveSubscriptions(), 0u);
    EXPECT_FALSE(state().match.chanceTimer.has_value());
    EXPECT_FALSE(state().match.soundFadeTimer.has_value());
    // The first match sets the baseline; a timer or stray name that a later match adds would break
    // the comparisons below.
    if (match == 1) {
      timersAfterFirst = backend.scheduler.liveTimers();
      subsAfterFirst = backend.stage.liveSubscriptions();
      straysAfterFirst = backend.stage.strayNames().size();
    }
    EXPECT_EQ(backend.scheduler.liveTimers(), timersAfterFirst);
    EXPECT_EQ(backend.stage.liveSubscriptions(), subsAfterFirst);
    EXPECT_EQ(backend.sound.channels(), 0u) << "every sound of the match has ended";
    EXPECT_EQ(backend.stage.strayNames().size(), straysAfterFirst) << "each stray name once";
  }
  // The play-time clock alone.
  EXPECT_EQ(timersAfterFirst, 1u);
}

TEST_F(ManyMatchesTest, StakingAllTheMoneyNeverTakesItBelowZero) {
  backend.random.seed(11);
  for (int match = 1; match <= 8 && state().gameMoney >= 100; ++match) {
    go("playdollar");
    // The cap of 1000 is the highest stake the club press accepts: 5000 in hand gives ten steps,
    // 700 gives seven, and losing that match leaves exactly 0.
    Whole stake = std::min<Whole>(1000, state().gameMoney / 100 * 100);
    for (Whole st = 0; st < stake; st += 100) press("playDollarPilOp_btn");
    press("playDollarTxt5_btn");
    while (label() != "result") wait(40);
    EXPECT_GE(state().gameMoney, 0);
    press("home_btn13");
  }
}

}  // namespace
}  // namespace dd
