// The range table and the three decision steps that draw against it.
#include "match/chance_table.h"

#include <gtest/gtest.h>

#include "match_fixture.h"

namespace dd {
namespace {

using testing::drawGiving;

TEST(ChanceTableTest, DifferencesGiveTheClubItsNumbersAndTheRangesPartitionTheScale) {
  struct Case {
    Whole d;
    Whole clubNumbers;
  };
  const Case cases[] = {
      {0, 114},    {1, 120},    {100, 120},   {101, 130},  {200, 130},   {201, 140},  {901, 210},
      {1000, 210}, {1001, 220}, {99999, 220}, {-1, 110},   {-100, 110},  {-101, 100}, {-286, 90},
      {-675, 50},  {-137, 100}, {-1000, 20},  {-1001, 10}, {-99999, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    ChanceSplit split = chanceSplit(c.d);
    EXPECT_EQ(split.club.size(), c.clubNumbers);
    EXPECT_EQ(split.club.size() + split.opponent.size(), 230);
    // One range begins at 1, the other ends at 230, and they meet.
    const ChanceRange& low = split.club.first == 1 ? split.club : split.opponent;
    const ChanceRange& high = split.club.first == 1 ? split.opponent : split.club;
    EXPECT_EQ(low.first, 1);
    EXPECT_EQ(low.last + 1, high.first);
    EXPECT_EQ(high.last, 230);
    // The club's range sits high when it has the advantage.
    EXPECT_EQ(split.club.first == 1, c.d <= 0);
  }
}

struct DecisionStepTest : testing::MatchFixture {};

// Each decision at the two numbers on either side of its range edge, and at the scale's ends.
TEST_F(DecisionStepTest, EachStepTakesItsBranchAtTheRangeEdges) {
  struct Case {
    const char* step;
    Whole clubLine, opponentLine;  // the two totals the step compares
    int r;
    const char* next;
  };
  const Case cases[] = {
      // "tilhvem": midfield against midfield; d = -286 gives the club 1 to 90.
      {"tilhvem", 714, 1000, 1, "spillerA"},
      {"tilhvem", 714, 1000, 90, "spillerA"},
      {"tilhvem", 714, 1000, 91, "spillerB"},
      {"tilhvem", 714, 1000, 230, "spillerB"},
      // Level midfields: 1 to 114 for the club, 115 to 230 for the opponent.
      {"tilhvem", 500, 500, 114, "spillerA"},
      {"tilhvem", 500, 500, 115, "spillerB"},
      // Stronger midfield (d = 150): the club holds 101 to 230.
      {"tilhvem", 650, 500, 100, "spillerB"},
      {"tilhvem", 650, 500, 101, "spillerA"},
      // "spillerA": attack against defense; d = -675 gives goals on 1 to 50.
      {"spillerA", 325, 1000, 50, "Ascorer"},
      {"spillerA", 325, 1000, 51, "Amisses"},
      {"spillerA", 1500, 100, 10, "Amisses"},  // d = 1400: goals on 11 to 230
      {"spillerA", 1500, 100, 11, "Ascorer"},
      // "spillerB": the club's range is its defense holding, so the branches are inverted.
      {"spillerB", 863, 1000, 100, "Bmisses"},  // d = -137: the defense holds on 1 to 100
      {"spillerB", 863, 1000, 101, "Bscorer"},
      {"spillerB", 863, 1000, 230, "Bscorer"},
      {"spillerB", 1200, 100, 1, "Bscorer"},  // d = 1100: the defense holds on 11 to 230
      {"spillerB", 1200, 100, 10, "Bscorer"},
      {"spillerB", 1200, 100, 11, "Bmisses"},
      {"spillerB", 1200, 100, 230, "Bmisses"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.step) + " r=" + std::to_string(c.r) +
                 " d=" + std::to_string(c.clubLine - c.opponentLine));
    std::string step = c.step;
    if (step == "tilhvem") {
      setClub(863, c.clubLine, 325);
      setOpponent(863, c.opponentLine, 325);
    } else if (step == "spillerA") {
      setClub(863, 714, c.clubLine);
      setOpponent(c.opponentLine, 714, 325);
    } else {
      setClub(c.clubLine, 714, 325);
      setOpponent(863, 714, c.opponentLine);
    }
    // The whose-chance step's next decision draws too; only the first draw is scripted.
    queue({drawGiving(c.r, 230, 1)});
    go(c.step);
    if (step == "tilhvem") {
      // The chance runs on to an outcome of the side that got it: "A..." or "B...".
      EXPECT_EQ(label().substr(0, 1), std::string(c.next).substr(7, 1)) << label();
    } else {
      EXPECT_EQ(label(), c.next);
    }
  }
}

TEST_F(DecisionStepTest, StepsStoreTheirDifferencesAndBoundsForTheWorkedExample) {
  setClub(863, 714, 325);
  setOpponent(1000, 1000, 1000);
  // The club's chance and goal, then the opponent's chance and goal.
  queue({drawGiving(1, 230, 1), drawGiving(1, 230, 1)});
  go("tilhvem");
  EXPECT_EQ(state().match.midfieldDifference, -286);
  EXPECT_EQ(state().match.ranges.clubChance.first, 1);
  EXPECT_EQ(state().match.ranges.clubChance.last, 90);
  EXPECT_EQ(state().match.ranges.opponentChance.first, 91);
  EXPECT_EQ(state().match.ranges.opponentChance.last, 230);
  EXPECT_EQ(state().match.attackDifference, -675);
  EXPECT_EQ(state().match.ranges.clubScores.last, 50);
  EXPECT_EQ(label(), "Ascorer");

  runUntilLabel("chance");
  queue({drawGiving(200, 230, 1), drawGiving(200, 230, 1)});
  go("tilhvem");
  EXPECT_EQ(state().match.defenseDifference, -137);
  EXPECT_EQ(state().match.ranges.clubDefends.first, 1);
  EXPECT_EQ(state().match.ranges.clubDefends.last, 100);
  EXPECT_EQ(label(), "Bscorer");
}

}  // namespace
}  // namespace dd
