// The line totals of the nine formations.
#include "squad/formation.h"

#include <gtest/gtest.h>

#include "state/initial_values.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

// Sets a formation, a camp bonus or a changed squad directly in the state, calls
// recomputeLineTotals and compares the three line totals and their sum with fixed numbers. The
// table gives the starting squad's totals for each formation, and the later tests derive theirs
// from its 4-4-2, 4-3-3 and 5-4-1 rows. A penalty of 400 falls on a line with an empty slot or a
// player of the wrong position.
struct FormationCase {
  Formation formation;
  Whole defense, midfield, attack;
};

// The starting squad, no camp bonus.
const FormationCase kStartingSquadCases[] = {
    {Formation::FourFourTwo, 863, 714, 325},    {Formation::FourThreeThree, 863, 556, 83},
    {Formation::FiveFourOne, 642, 293, 167},    {Formation::TwoFourFour, 513, 308, 281},
    {Formation::ThreeThreeFour, 695, 126, 281}, {Formation::FourFiveOne, 863, 472, 167},
    {Formation::ThreeFourThree, 695, 324, 83},  {Formation::ThreeFiveTwo, 695, 482, 325},
    {Formation::TwoThreeFive, 513, 129, 460},
};

struct FormationTest : testing::GameFixture {
  void expectTotals(Whole d, Whole m, Whole a) {
    EXPECT_EQ(state().totals.defenseTotal, d);
    EXPECT_EQ(state().totals.midfieldTotal, m);
    EXPECT_EQ(state().totals.attackTotal, a);
    EXPECT_EQ(state().totals.teamTotal, d + m + a);
  }
};

// Each formation sums its own slots into its lines, for whatever `formation` holds.
TEST_F(FormationTest, EachFormationSumsItsOwnSlotsIntoItsLines) {
  for (const auto& c : kStartingSquadCases) {
    SCOPED_TRACE(nameOf(c.formation));
    state().formation = c.formation;
    // Cleared so that totals left by the previous formation cannot pass for a fresh result.
    state().totals = LineTotals{};
    recomputeLineTotals(game);
    expectTotals(c.defense, c.midfield, c.attack);
  }
}

TEST_F(FormationTest, CampBonusIsAddedToPenalisedLinesToo) {
  state().campBonus = CampBonus{30, 20, 10};
  recomputeLineTotals(game);
  // The bonus is added line by line: 863 + 30, 714 + 20 and 325 + 10.
  expectTotals(893, 734, 335);
  state().formation = Formation::FourThreeThree;
  recomputeLineTotals(game);
  EXPECT_EQ(state().totals.attackTotal, 93);
}

TEST_F(FormationTest, EmptySlotInEitherFormCostsThePenaltyAndGoesNegative) {
  for (const SquadSlot& empty : {teamPageEmptySlot(), SquadSlot{}}) {
    SCOPED_TRACE("empty form \"" + empty.name + "\"");
    state().squad[11] = empty;
    state().formation = Formation::FourFourTwo;
    recomputeLineTotals(game);
    // Slot 11 gave 167 of the attack's 325, which leaves 158 before the penalty, so the line ends
    // at -242. In 5-4-1 it is the whole attack, and 0 - 400 stays negative instead of stopping at
    // zero.
    expectTotals(863, 714, 158 - 400);
    state().formation = Formation::FiveFourOne;
    recomputeLineTotals(game);
    EXPECT_EQ(state().totals.attackTotal, -400);
  }
}

TEST_F(FormationTest, WrongLetterPenalisesItsLineOnce) {
  std::swap(state().squad[1], state().squad[2]);  // a defender in goal, the keeper in defence
  recomputeLineTotals(game);
  // Both swapped slots belong to the defence, so its sum stays 863; two misplaced players still
  // cost one penalty, 863 - 400 = 463.
  expectTotals(463, 714, 325);
}

TEST_F(FormationTest, RecomputeLeavesTheMessageLineAlone) {
  game.say("first-start hint");
  recomputeLineTotals(game);
  EXPECT_EQ(text("dyntxterrorDisplay"), "first-start hint");
}

}  // namespace
}  // namespace dd
