// The formation buttons: whatever the selection and holding areas, set the
// formation, recompute its lines and redraw, keeping the message line.
#include <gtest/gtest.h>

#include "squad/formation.h"
#include "team_screen_fixture.h"

namespace dd {
namespace {

struct FormationButtonCase {
  const char* button;
  Formation formation;
  const char* shown;
};

const FormationButtonCase kButtons[] = {
    {"tactic442", Formation::FourFourTwo, "4-4-2"},
    {"tactic433", Formation::FourThreeThree, "4-3-3"},
    {"tactic541", Formation::FiveFourOne, "5-4-1"},
    {"tactic244", Formation::TwoFourFour, "2-4-4"},
    {"tactic334", Formation::ThreeThreeFour, "3-3-4"},
    {"tactic451", Formation::FourFiveOne, "4-5-1"},
    {"tactic343", Formation::ThreeFourThree, "3-4-3"},
    {"tactic352", Formation::ThreeFiveTwo, "3-5-2"},
    {"tactic235", Formation::TwoThreeFive, "2-3-5"},
};

struct FormationButtonTest : testing::TeamScreenFixture {
  // Only the chosen button's frame and its line bands are opaque.
  void expectChosenFormationShown(const std::string& chosen) {
    for (const auto& b : kButtons) {
      std::string digits = std::string(b.button).substr(6);
      double want = b.button == chosen ? 1.0 : 0.0;
      EXPECT_EQ(alpha(std::string(b.button) + "_mc"), want) << b.button;
      EXPECT_EQ(alpha("lines" + digits + "_mc"), want) << b.button;
    }
  }
};

TEST_F(FormationButtonTest, EachButtonSetsRecomputesAndRedrawsWithHeldPlayersAndASelection) {
  const HoldingArea held{{Position::Midfielder, "Z. Held", 1, 1, 1, 1, 1, 5}};
  state().outField = state().inField = held;
  press(slotButton(6));
  showEarlierMessage("an earlier message");
  // Pressed twice each: the formation already in force changes nothing.
  for (const auto& b : kButtons)
    for (int again = 0; again < 2; ++again) {
      SCOPED_TRACE(b.button);
      press(b.button);
      EXPECT_EQ(state().formation, b.formation);
      EXPECT_EQ(text("tacticDisplay"), b.shown);
      // The sums themselves are the formation test's; here, the button's own formation's.
      const LineTotals want = computeLineTotals(state(), b.formation);
      EXPECT_EQ(state().totals.defenseTotal, want.defenseTotal);
      EXPECT_EQ(state().totals.midfieldTotal, want.midfieldTotal);
      EXPECT_EQ(state().totals.attackTotal, want.attackTotal);
      EXPECT_EQ(text("teamTotalDisplay"), std::to_string(want.teamTotal));
      EXPECT_EQ(text("dyntxterrorDisplay"), "an earlier message");
      EXPECT_TRUE(selected(6));
      EXPECT_EQ(state().outField.player.name, "Z. Held");
      EXPECT_EQ(state().inField.player.name, "Z. Held");
      expectChosenFormationShown(b.button);
    }
  state().outField = state().inField = HoldingArea{};
}

TEST_F(FormationButtonTest, SlotEmptiedByATakeOutCostsItsLineThePenaltyUntilRefilled) {
  press(slotButton(4));
  press(slotButton(4));  // a defender out to the Out-field
  press("tactic442");
  EXPECT_EQ(state().totals.defenseTotal, 863 - 182 - 400);
  press("tactic244");  // slot 4 is midfield now: the empty slot moves the penalty there
  EXPECT_EQ(state().totals.defenseTotal, 513);
  EXPECT_EQ(state().totals.midfieldTotal,
            computeLineTotals(state(), Formation::TwoFourFour).midfieldTotal);
  EXPECT_LT(state().totals.midfieldTotal, 308);
  press(benchButton(12));  // the bench defender
  press("replacein_btn");  // into slot 4
  press("tactic442");
  EXPECT_EQ(state().totals.defenseTotal, 863 - 182 + 120);
  press("replaceout_btn");  // the Out-field player onto the bench
}

TEST_F(FormationButtonTest, EntryShowsTheFormationInForceWhateverTheStageKept) {
  press("tactic352");
  press("home_btn1");
  backend.stage.setAlpha("tactic352_mc", 0.0);
  backend.stage.setAlpha("tactic442_mc", 1.0);
  enter();
  expectChosenFormationShown("tactic352");
  backend.stage.gotoFrame(2);  // a restart: "4-4-2" again
  enter();
  expectChosenFormationShown("tactic442");
}

}  // namespace
}  // namespace dd
