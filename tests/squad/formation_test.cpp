// The line totals of the nine formations.
#include "squad/formation.h"

#include <gtest/gtest.h>

#include "state/initial_values.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

struct FormationCase {
  const char* tactic;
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
    EXPECT_EQ(s().totals.defenseTotal, d);
    EXPECT_EQ(s().totals.midfieldTotal, m);
    EXPECT_EQ(s().totals.attackTotal, a);
    EXPECT_EQ(s().totals.teamTotal, d + m + a);
  }
};

// Each formation sums its own slots into its lines, for whatever `tactic` holds.
TEST_F(FormationTest, EachFormationSumsItsOwnSlotsIntoItsLines) {
  for (const auto& c : kStartingSquadCases) {
    SCOPED_TRACE(c.tactic);
    s().tactic = c.tactic;
    s().totals = LineTotals{};
    game.updateTac();
    expectTotals(c.defense, c.midfield, c.attack);
  }
}

TEST_F(FormationTest, CampBonusIsAddedToPenalisedLinesToo) {
  s().camp = CampBonus{30, 20, 10};
  game.computeFormation("4-4-2");
  expectTotals(893, 734, 335);
  s().tactic = "4-3-3";
  game.alletaktikker();
  EXPECT_EQ(s().totals.attackTotal, 93);
}

TEST_F(FormationTest, EmptySlotInEitherFormCostsThePenaltyAndGoesNegative) {
  for (const char* empty : {"-", ""}) {
    SCOPED_TRACE(std::string("empty form \"") + empty + "\"");
    s().spiller[11] = SquadSlot{empty, empty, 0, 0, 0, 0, 0, 0};
    s().tactic = "4-4-2";
    game.updateTac();
    expectTotals(863, 714, 158 - 400);
    s().tactic = "5-4-1";
    game.updateTac();
    EXPECT_EQ(s().totals.attackTotal, -400);
  }
}

TEST_F(FormationTest, WrongLetterPenalisesItsLineOnce) {
  std::swap(s().spiller[1], s().spiller[2]);  // a defender in goal, the keeper in defence
  game.alletaktikker();
  expectTotals(463, 714, 325);
}

TEST_F(FormationTest, UnknownTacticLeavesTheTotalsAsTheyWere) {
  s().totals = LineTotals{1, 2, 3, 6};
  s().tactic = "4-4-3";
  game.updateTac();
  game.alletaktikker();
  expectTotals(1, 2, 3);
}

TEST_F(FormationTest, RecomputeLeavesTheMessageLineAlone) {
  game.say("first-start hint");
  game.updateTac();
  EXPECT_EQ(text("dyntxterrorDisplay"), "first-start hint");
}

}  // namespace
}  // namespace dd
