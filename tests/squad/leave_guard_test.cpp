// Leaving the team-and-tactic screen: the held players' refusals, then the cup lock.
#include <gtest/gtest.h>

#include "shell/navigation.h"
#include "team_screen_fixture.h"

namespace dd {
namespace {

// Tries the bar buttons of the team-and-tactic screen under each mix of held players and cup run.
// A held player keeps the screen in place with a message, the In-field's before the Out-field's;
// with both areas empty, only playdollar is stopped, and only during a cup run. The state is set
// directly before each press, and the screen label and message line give the outcome.
constexpr const char* kInFieldHeld = "Please, remove player from the In-field";
constexpr const char* kOutFieldHeld = "Please, remove player from the Out-field";

struct GuardCase {
  bool inFieldHeld, outFieldHeld, cupRun;
  const char* message;  // nullptr: every button leaves, the "$$$" one only without a cup run
};

// The first row sets all three conditions and expects the In-field message even on playdollar,
// which fixes the order of the tests; the third does the same for the Out-field against the cup
// lock.
const GuardCase kGuardCases[] = {
    {true, true, true, kInFieldHeld},   {true, false, false, kInFieldHeld},
    {false, true, true, kOutFieldHeld}, {false, true, false, kOutFieldHeld},
    {false, false, false, nullptr},     {false, false, true, nullptr},
};

struct LeaveGuardTest : testing::TeamScreenFixture {};

TEST_F(LeaveGuardTest, HeldPlayersAreRefusedInOrderBeforeTheCupLock) {
  const HoldingArea held{{Position::Defender, "Z. Held", 1, 1, 1, 1, 1, 5}};
  for (const auto& c : kGuardCases) {
    for (std::string_view stem : kStems) {
      if (stem == "teamandtactic") continue;  // the screen's own button leads nowhere
      SCOPED_TRACE(std::string(stem) + (c.inFieldHeld ? " In" : "") +
                   (c.outFieldHeld ? " Out" : "") + (c.cupRun ? " cup" : ""));
      enter();
      state().inField = c.inFieldHeld ? held : HoldingArea{};
      state().outField = c.outFieldHeld ? held : HoldingArea{};
      state().cup.round = c.cupRun ? std::optional(CupRound::QuarterFinal) : std::nullopt;
      state().opponent.clubName = "Real Test";
      auto squad = state().squad;

      press(std::string(stem) + "_btn1");

      bool cupLocked = c.cupRun && stem == "playdollar";
      if (c.message) {
        EXPECT_EQ(label(), "teamandtactic");
        EXPECT_EQ(text("dyntxterrorDisplay"), c.message);
        EXPECT_EQ(state().inField.player.name, c.inFieldHeld ? "Z. Held" : "");
        EXPECT_EQ(state().outField.player.name, c.outFieldHeld ? "Z. Held" : "");
        // A refused press must also leave the squad as it was, with the held players still in
        // their areas.
        for (int i = 1; i <= 16; ++i) EXPECT_EQ(state().squad[i], squad[i]);
      } else if (cupLocked) {
        EXPECT_EQ(label(), "teamandtactic");
        EXPECT_EQ(text("dyntxterrorDisplay"), cupLockMessage(game));
      } else {
        EXPECT_EQ(label(), stem);
      }
      // A player still held would go on barring the way out, and a cup run the playdollar button,
      // so each round clears both behind it.
      state().inField = state().outField = HoldingArea{};
      state().cup.round.reset();
    }
  }
}

}  // namespace
}  // namespace dd
