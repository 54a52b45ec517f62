// Random presses on the team-and-tactic screen never lose or double a player,
// keep the totals equal to a recompute and never select two slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "squad/formation.h"
#include "support/roll_call.h"
#include "team_screen_fixture.h"

namespace dd {
namespace {

using testing::Player;

struct LineUpPropertyTest : testing::TeamScreenFixture {
  std::vector<std::string> buttons;

  void SetUp() override {
    TeamScreenFixture::SetUp();
    for (const auto& item : backend.stage.screen().items)
      if (item.kind == ItemKind::Button) buttons.push_back(item.name);
  }

  std::vector<Player> everybody() { return testing::rollCall(state()); }

  // Some games come to the screen with slots already empty, as the market leaves them.
  void emptySomeSlots(std::mt19937& rng) {
    go("home");
    int n = std::uniform_int_distribution<int>(0, 5)(rng);
    for (int k = 0; k < n; ++k) {
      int i = std::uniform_int_distribution<int>(1, 16)(rng);
      if (rng() % 2)
        emptyMarket(i);
      else
        emptyTeamPage(i);
    }
    recomputeLineTotals(game);
    enter();
  }
};

TEST_F(LineUpPropertyTest, RandomPressesKeepEveryPlayerOnceAndTheTotalsTrue) {
  ASSERT_EQ(buttons.size(), 35u);  // 27 editing and formation buttons, the 8 of the bar
  // 100 games of 300 presses each.
  for (unsigned seed = 1; seed <= 100; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    backend.stage.gotoFrame(2);
    emptySomeSlots(rng);
    const auto players = everybody();
    for (int step = 0; step < 300; ++step) {
      const std::string& button = buttons[rng() % buttons.size()];
      backend.stage.press(button);
      if (label() != "teamandtactic") enter();  // left through a bar button: come back

      ASSERT_EQ(everybody(), players) << "after pressing " << button << " at step " << step;
      LineTotals fresh = computeLineTotals(state(), state().formation);
      ASSERT_EQ(state().totals.defenseTotal, fresh.defenseTotal) << button;
      ASSERT_EQ(state().totals.midfieldTotal, fresh.midfieldTotal) << button;
      ASSERT_EQ(state().totals.attackTotal, fresh.attackTotal) << button;
      ASSERT_EQ(state().totals.teamTotal, fresh.teamTotal) << button;
      for (int i = 1; i <= 11; ++i)
        ASSERT_EQ(alpha(slotButton(i)), selected(i) ? 0.5 : 1.0)
            << "slot " << i << " after " << button;
    }
  }
}

}  // namespace
}  // namespace dd
