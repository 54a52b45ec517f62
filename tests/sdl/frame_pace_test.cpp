// The browser's loop: a changed screen is presented at most at the stage's frame
// rate, and the loop sleeps whenever nothing is due before the next animation frame.
#include "platform/sdl/frame_pace.h"

#include <gtest/gtest.h>

namespace dd::sdl {
namespace {

constexpr int kFps = 25;  // a frame period of 40 ms

TEST(FramePace, SleepsUntilTheNextDueTimeAndStaysAwakeForOneDueByTheNextFrame) {
  struct Case {
    const char* what;
    std::optional<std::uint64_t> due;
    bool pause;
    std::optional<std::uint64_t> wakeIn;
  } cases[] = {
      {"nothing due: asleep until an event", std::nullopt, true, std::nullopt},
      {"the home clock in a second", 2000, true, 1000},
      {"a frame tick by the next animation frame", 1010, false, std::nullopt},
      {"a timer due already", 1000, false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FramePace pace(kFps);
    auto after = pace.afterStep(1000, false, c.due);
    EXPECT_FALSE(after.present) << "an unchanged screen is never presented";
    EXPECT_EQ(after.pause, c.pause);
    EXPECT_EQ(after.wakeInMs, c.wakeIn);
  }
}

TEST(FramePace, AChangeTooSoonAfterAPresentWaitsForItsTurn) {
  FramePace pace(kFps);
  EXPECT_TRUE(pace.afterStep(1000, true, std::nullopt).present);
  auto soon = pace.afterStep(1001, true, std::nullopt);
  EXPECT_FALSE(soon.present);
  ASSERT_TRUE(soon.pause) << "its turn is further off than the next animation frame";
  ASSERT_TRUE(soon.wakeInMs.has_value());
  EXPECT_TRUE(pace.afterStep(1001 + *soon.wakeInMs, true, std::nullopt).present);
}

TEST(FramePace, ChangesOnEveryAnimationFramePresentAtMostAtTheStagesRate) {
  FramePace pace(kFps);
  int presents = 0;
  // Ten seconds of a 60 Hz display with something new on every frame.
  for (int k = 0; k < 600; ++k)
    presents += pace.afterStep(1000 + static_cast<std::uint64_t>(k * 1000 / 60), true, std::nullopt)
                    .present;
  EXPECT_LE(presents, 10 * kFps + 1);
  EXPECT_GE(presents, 10 * kFps * 4 / 5) << "and not far below it";
}

}  // namespace
}  // namespace dd::sdl
