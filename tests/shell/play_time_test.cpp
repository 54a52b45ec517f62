// The play-time clock: hh:mm:ss measured afresh from the game's start on every tick.
#include "shell/play_time.h"

#include <gtest/gtest.h>

#include "shell/game.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

TEST(PlayTimeFormatTest, HoursMinutesSecondsWithTheDailyWrap) {
  const std::pair<std::uint32_t, const char*> cases[] = {
      {0, "00:00:00"},
      {999, "00:00:00"},
      {59999, "00:00:59"},
      {60000, "00:01:00"},
      {3725000, "01:02:05"},
      {36000000, "10:00:00"},
      {86399999, "23:59:59"},
      {86400000, "00:00:00"},
      {90061000, "01:01:01"},
      // The longest the 32-bit clock can measure: 1193 h 2 min 47 s, and 1193 h is 49 days
      // and 17 hours.
      {4294967295u, "17:02:47"}};
  for (const auto& [ms, shown] : cases) EXPECT_EQ(formatPlayTime(ms), shown) << ms;
}

struct PlayTimeTest : testing::GameFixture {};

TEST_F(PlayTimeTest, FirstTextOneSecondAfterTheStartThenEverySecond) {
  EXPECT_EQ(text("time_txt"), "00:00:00");
  wait(999);
  EXPECT_EQ(text("time_txt"), "00:00:00");
  wait(1);
  EXPECT_EQ(text("time_txt"), "00:00:01");
  wait(58000);
  EXPECT_EQ(text("time_txt"), "00:00:59");
  wait(1000);
  EXPECT_EQ(text("time_txt"), "00:01:00");
}

// Missed ticks do not make the clock drift: the next tick shows the true time since the start.
TEST_F(PlayTimeTest, SkippedTicksDoNotDrift) {
  wait(1000);
  backend.scheduler.stop(*state().playTimeClock);
  wait(5500);
  EXPECT_EQ(text("time_txt"), "00:00:01");
  backend.scheduler.start(*state().playTimeClock);
  wait(1000);
  EXPECT_EQ(text("time_txt"), "00:00:07");
}

TEST_F(PlayTimeTest, StartsAgainFromZeroAfterTwentyFourHours) {
  wait(86399000);
  EXPECT_EQ(text("time_txt"), "23:59:59");
  wait(1000);
  EXPECT_EQ(text("time_txt"), "00:00:00");
  wait(1000);
  EXPECT_EQ(text("time_txt"), "00:00:01");
}

TEST_F(PlayTimeTest, RestartCountsFromZeroWithOneClock) {
  wait(90500);
  EXPECT_EQ(text("time_txt"), "00:01:30");
  auto oldClock = *state().playTimeClock;
  backend.stage.gotoFrame(2);
  EXPECT_FALSE(backend.scheduler.running(oldClock));
  // The new game's home screen reads zero at once, not the old game's time.
  EXPECT_EQ(text("time_txt"), "00:00:00");
  wait(999);
  EXPECT_EQ(text("time_txt"), "00:00:00");
  wait(1);
  EXPECT_EQ(text("time_txt"), "00:00:01");
  wait(60000);
  EXPECT_EQ(text("time_txt"), "00:01:01");
}

// The game keeps a 32-bit millisecond clock: a game that runs across its wrap keeps counting.
TEST(PlayTimeWrapTest, CountsOnAcrossTheMillisecondClockWrap) {
  headless::Backend backend(testing::stageLayout(), (std::uint64_t{1} << 32) - 1500);
  Game game(backend.services(), kScreenTable);
  game.start();
  backend.advance(3000);
  EXPECT_EQ(backend.stage.text("time_txt"), "00:00:03");
}

}  // namespace
}  // namespace dd
