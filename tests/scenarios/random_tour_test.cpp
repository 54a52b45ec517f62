// A player who taps at random: every wired button of whatever screen is showing, with waits
// short and long enough to see matches through, from many seeds. Whatever the road, the game
// must never write to a name that no screen places (a typo), nor let the money fall below 0,
// nor leave timers, ticks or clips piling up.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace dd::testing {
namespace {

std::set<std::string> namesPlacedAnywhere(const Layout& layout) {
  std::set<std::string> names;
  for (const FrameLayout& frame : layout.frames)
    for (const Item& item : frame.items)
      if (!item.name.empty()) names.insert(item.name);
  return names;
}

std::vector<std::string> wiredButtons(const Stage& stage) {
  std::vector<std::string> buttons;
  for (const Item& item : stage.screen().items)
    if (!item.name.empty() && stage.isWired(item.name)) buttons.push_back(item.name);
  return buttons;
}

class RandomTour : public GameFixture, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomTour, EveryRoadKeepsTheGameSound) {
  backend.random.seed(GetParam());
  std::mt19937 taps(GetParam());
  const std::set<std::string> known = namesPlacedAnywhere(stageLayout());
  std::size_t mostTimers = 0;

  for (int step = 0; step < 400; ++step) {
    const std::vector<std::string> buttons = wiredButtons(backend.stage);
    if (!buttons.empty()) backend.stage.press(buttons[taps() % buttons.size()]);
    // Mostly quick taps; now and then long enough for a whole match and its result.
    wait(taps() % 10 == 0 ? 20000 : taps() % 3000);

    ASSERT_GE(state().gameMoney, 0) << "after step " << step << " on " << label();
    mostTimers = std::max(mostTimers, backend.scheduler.liveTimers());
  }

  for (const std::string& name : backend.stage.strayNames())
    EXPECT_TRUE(known.count(name)) << "the game writes to " << name << ", which no screen places";
  // A match, its clips and the result screen's fades need a handful; a leak grows without end.
  EXPECT_LT(mostTimers, 12u);
  EXPECT_LT(backend.stage.liveSubscriptions(), 6u);
  EXPECT_LT(backend.stage.clipsOnStage(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTour, ::testing::Range(1u, 31u));

}  // namespace
}  // namespace dd::testing
