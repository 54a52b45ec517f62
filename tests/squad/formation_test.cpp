// The line totals of the nine formations.
#include "squad/formation.h"

#include <gtest/gtest.h>

#include "state/initial_values.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

struct FormationCase {
  const char* formation;
  Whole defense, midfield, attack;
};

// The starting squad, no camp bonus.
const FormationCase kStartingSquadCases[] = {
    {"4-4-2", 863, 714, 325}, {"4-3-3", 863, 556, 83},  {"5-4-1", 642, 293, 167},
    {"2-4-4", 513, 308, 281}, {"3-3-4", 695, 126, 281}, {"4-5-1", 863, 472, 167},
    {"3-4-3", 695, 324, 83},  {"3-5-2", 695, 482, 325}, {"2-3-5", 513, 129, 460},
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
    SCOPED_TRACE(c.formation);
    state().formation = c.formation;
    state().totals = LineTotals{};
    recomputeLineTotals(game);
    expectTotals(c.defense, c.midfield, c.attack);
  }
}

TEST_F(FormationTest, CampBonusIsAddedToPenalisedLinesToo) {
  state().campBonus = CampBonus{30, 20, 10};
  computeLineTotalsFor(game, "4-4-2");
  expectTotals(893, 734, 335);
  state().formation = "4-3-3";
  recomputeLineTotals(game);
  EXPECT_EQ(state().totals.attackTotal, 93);
}

TEST_F(FormationTest, EmptySlotInEitherFormCostsThePenaltyAndGoesNegative) {
  for (const SquadSlot& empty : {teamPageEmptySlot(), SquadSlot{}}) {
    SCOPED_TRACE("empty form \"" + empty.name + "\"");
    state().squad[11] = empty;
    state().formation = "4-4-2";
    recomputeLineTotals(game);
    expectTotals(863, 714, 158 - 400);
    state().formation = "5-4-1";
    recomputeLineTotals(game);
    EXPECT_EQ(state().totals.attackTotal, -400);
  }
}

TEST_F(FormationTest, WrongLetterPenalisesItsLineOnce) {
  std::swap(state().squad[1], state().squad[2]);  // a defender in goal, the keeper in defence
  recomputeLineTotals(game);
  expectTotals(463, 714, 325);
}

TEST_F(FormationTest, UnknownFormationLeavesTheTotalsAsTheyWere) {
  state().totals = LineTotals{1, 2, 3, 6};
  state().formation = "4-4-3";
  recomputeLineTotals(game);
  recomputeLineTotals(game);
  expectTotals(1, 2, 3);
}

TEST_F(FormationTest, RecomputeLeavesTheMessageLineAlone) {
  game.say("first-start hint");
  recomputeLineTotals(game);
  EXPECT_EQ(text("dyntxterrorDisplay"), "first-start hint");
}

}  // namespace
}  // namespace dd
