// The cup's progression after a cup match: every outcome in every round, rematches, the lock.
#include <gtest/gtest.h>

#include <string>

#include "match/after_match_reset.h"
#include "match/comment_pools.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

using Pool = CommentPoolId;

// The last total is the sum of the three lines: 1200 + 900 + 700 = 2800.
const Opponent kRival{"Rival Athletic", {1200, 900, 700, 2800}};
// Serves as a marker: if it is still in the state after advanceCup, no comment pool has replaced
// it.
constexpr const char* kEarlierComment = "an earlier comment";

// Sets up a finished cup match without playing it, so the tests can call advanceCup directly and
// compare the outcome with known values. The expect helpers rely on the numbers playedInRound
// wrote, so they make sense after that call.
struct CupProgressionTest : testing::GameFixture {
  // Stands on the cup screen in round `round` against kRival, with a match of a:b just played.
  void playedInRound(CupRound round, Whole a, Whole b) {
    // The opponent counts as already drawn, so the visit below keeps kRival and takes nothing from
    // the random queue. With false here it would draw a club from the round's list.
    state().cup = CupState{round, true};
    state().opponent = kRival;
    // Needs a screen that has this button, which is why tests that loop go home before calling the
    // helper again.
    press("playcup_btn");
    ASSERT_EQ(label(), "playcup");
    state().match.clubGoals = a;
    state().match.opponentGoals = b;
    state().gameMoney = 4321;
    state().performanceMood = 3;
    state().resultComment = kEarlierComment;
    // Out-of-date totals: the after-match reset recomputes them for the formation.
    state().totals = LineTotals{1, 2, 3, 6};
  }

  void expectUntouchedByTheCup() {
    EXPECT_EQ(state().gameMoney, 4321);
    EXPECT_EQ(state().performanceMood, 3);
    EXPECT_EQ(state().opponent.clubName, kRival.clubName);
    EXPECT_EQ(state().opponent.totals.defenseTotal, kRival.totals.defenseTotal);
    EXPECT_EQ(state().opponent.totals.midfieldTotal, kRival.totals.midfieldTotal);
    EXPECT_EQ(state().opponent.totals.attackTotal, kRival.totals.attackTotal);
    EXPECT_EQ(state().opponent.totals.teamTotal, kRival.totals.teamTotal);
  }
  void expectResetRan() {
    // 863 and 1902 are the squad's real totals. The helper planted 1 and 6 in their place, so
    // these values can appear only if the reset recomputed them.
    EXPECT_EQ(state().totals.defenseTotal, 863);
    EXPECT_EQ(state().totals.teamTotal, 1902);
  }
  // The comment shown is the one that `pool` itself gives for the same draw.
  void expectCommentOf(Pool pool, double u) {
    // Copied before the state is overwritten below; it is the value the repeated draw has to
    // reproduce.
    const std::string shown = state().resultComment;
    EXPECT_EQ(text("resultCommentDisplay"), shown);
    // Puts back the comment that stood before the first draw, so both draws start from the same
    // state and the same random value leads to the same entry.
    state().resultComment = kEarlierComment;
    backend.random.queue(u);
    drawComment(game, pool);
    EXPECT_EQ(state().resultComment, shown);
  }
};

std::string drawMessage(const std::string& round) {
  return "The " + round + " between FC Boca and " + kRival.clubName +
         " ended in a draw, so you need to play a rematch.";
}

// A draw keeps the round and leaves the opponent drawn; a win moves to the next round and clears
// the flag, so the next visit draws a new club. For example 2:1 in the 1/8 Final gives
// {QuarterFinal, false}.
TEST_F(CupProgressionTest, DrawsAndWinsBeforeTheFinalKeepTheGameOnTheResultScreen) {
  struct Case {
    CupRound round;
    Whole a, b;
    std::string message;
    Pool pool;
    CupState after;
  };
  const Case cases[] = {
      {CupRound::EighthFinal,
       1,
       1,
       drawMessage("1/8 Final"),
       Pool::CupEighthDraw,
       {CupRound::EighthFinal, true}},
      {CupRound::QuarterFinal,
       0,
       0,
       drawMessage("1/4 Final"),
       Pool::CupQuarterDraw,
       {CupRound::QuarterFinal, true}},
      {CupRound::SemiFinal,
       3,
       3,
       drawMessage("1/2 Final"),
       Pool::CupSemiDraw,
       {CupRound::SemiFinal, true}},
      {CupRound::EighthFinal,
       2,
       1,
       "Congratulations, you are in the 1/4 Final.",
       Pool::CupEighthWon,
       {CupRound::QuarterFinal, false}},
      {CupRound::QuarterFinal,
       1,
       0,
       "Congratulations, you are in the 1/2 Final.",
       Pool::CupQuarterWon,
       {CupRound::SemiFinal, false}},
      {CupRound::SemiFinal,
       4,
       2,
       "Congratulations, you are in the Cup Final.",
       Pool::CupSemiWon,
       {CupRound::Final, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(nameOf(c.round)) + " " + std::to_string(c.a) + "-" +
                 std::to_string(c.b));
    go("home");
    playedInRound(c.round, c.a, c.b);
    // Feeds the comment draw; expectCommentOf is given the same 0.4 to repeat it.
    backend.random.queue(0.4);
    advanceCup(game);

    EXPECT_EQ(label(), "playcup") << "the screen that ran the progression stays";
    EXPECT_EQ(state().message, c.message);
    EXPECT_EQ(text("dyntxterrorDisplay"), c.message);
    EXPECT_EQ(state().cup.round, c.after.round);
    EXPECT_EQ(state().cup.opponentDrawn, c.after.opponentDrawn);
    expectUntouchedByTheCup();
    expectResetRan();
    // Comes last, since it overwrites the comment and draws a second time.
    expectCommentOf(c.pool, 0.4);
  }
}

TEST_F(CupProgressionTest, ALossInAnyRoundAndTheWonFinalEndTheGame) {
  struct Case {
    CupRound round;
    Whole a, b;
    const char* screen;
    CupState after;
  };
  // A lost cup stays where it stood, lock included, until the restart; the won Final ends the
  // run and so unlocks.
  const Case cases[] = {
      {CupRound::EighthFinal, 1, 2, "GameOver", {CupRound::EighthFinal, true}},
      {CupRound::QuarterFinal, 0, 1, "GameOver", {CupRound::QuarterFinal, true}},
      {CupRound::SemiFinal, 2, 3, "GameOver", {CupRound::SemiFinal, true}},
      {CupRound::Final, 0, 4, "GameOver", {CupRound::Final, true}},
      {CupRound::Final, 2, 0, "cupTrophy", {std::nullopt, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(nameOf(c.round)) + " " + std::to_string(c.a) + "-" +
                 std::to_string(c.b));
    // The case before ended on GameOver or the trophy screen, so the helper's button has to be
    // brought back first.
    go("home");
    playedInRound(c.round, c.a, c.b);
    advanceCup(game);

    EXPECT_EQ(label(), c.screen);
    EXPECT_EQ(state().cup.round, c.after.round);
    EXPECT_EQ(state().cup.opponentDrawn, c.after.opponentDrawn);
    EXPECT_EQ(state().resultComment, kEarlierComment) << "no pool ran";
    expectUntouchedByTheCup();
    expectResetRan();
  }
}

TEST_F(CupProgressionTest, ADrawnFinalIsARematchWithNoComment) {
  playedInRound(CupRound::Final, 2, 2);
  // A bait value: it has to be still queued at the end, which shows that a drawn Final takes no
  // random number.
  backend.random.queue(0.4);
  advanceCup(game);

  EXPECT_EQ(label(), "playcup");
  EXPECT_EQ(state().message, drawMessage("Final"));
  // The display is blank while the state keeps the older comment, so the two differ on purpose
  // here.
  EXPECT_EQ(text("resultCommentDisplay"), "");
  EXPECT_EQ(state().resultComment, kEarlierComment) << "no pool ran";
  EXPECT_EQ(backend.random.queued(), 1u) << "nothing was drawn";
  EXPECT_EQ(state().cup.round, CupRound::Final);
  EXPECT_TRUE(state().cup.opponentDrawn);
  expectUntouchedByTheCup();
  expectResetRan();
}

// The 0:0 is set once and stays, because no kick-off clears it, so all twelve calls per round see
// a draw. Going home and back between them proves that the opponent survives leaving the cup
// screen.
TEST_F(CupProgressionTest, RematchesHaveNoLimitAndAlwaysMeetTheSameOpponent) {
  const std::pair<CupRound, const char*> rounds[] = {{CupRound::EighthFinal, "1/8 Final"},
                                                     {CupRound::QuarterFinal, "1/4 Final"},
                                                     {CupRound::SemiFinal, "1/2 Final"},
                                                     {CupRound::Final, "Final"}};
  for (const auto& [round, name] : rounds) {
    SCOPED_TRACE(name);
    go("home");
    playedInRound(round, 0, 0);
    for (int rematch = 1; rematch <= 12; ++rematch) {
      advanceCup(game);
      // ASSERT rather than EXPECT, so a broken rematch ends the test at once instead of failing
      // again in each following pass.
      ASSERT_EQ(state().message, drawMessage(name)) << "rematch " << rematch;
      press("home_btn9");
      press("playcup_btn");  // the next visit draws nothing
      ASSERT_EQ(text("clubNameoppDisplay"), kRival.clubName) << "rematch " << rematch;
      ASSERT_EQ(text("teamTotaloppDisplay"), std::to_string(kRival.totals.teamTotal));
      ASSERT_EQ(text("whatCupFinalDisplay"), name);
    }
    expectUntouchedByTheCup();
  }
}

TEST_F(CupProgressionTest, AfterAWonRoundTheLockNamesTheBeatenClubUntilTheNextDraw) {
  // The 3:0 win moves the cup to the 1/4 Final but leaves the old opponent in the state, and the
  // lock message is built from both.
  playedInRound(CupRound::EighthFinal, 3, 0);
  advanceCup(game);
  press("playdollar_btn9");
  EXPECT_EQ(state().message,
            "Sorry, but your team has neither time or energy to play $$$ matches when playing for "
            "the cup trophy. Your next match is against Rival Athletic in the cup 1/4 Final");

  press("home_btn9");
  // Entry 0.0 takes the first club of the list; each 0.5 gives a line strength of 100 + floor(0.5
  // x 1800) = 1000.
  for (double u : {0.0, 0.5, 0.5, 0.5}) backend.random.queue(u);
  press("playcup_btn");
  EXPECT_EQ(text("whatCupFinalDisplay"), "1/4 Final");
  // If the new club had the same name, the last check could not tell a fresh message from the
  // earlier one.
  ASSERT_NE(state().opponent.clubName, kRival.clubName);
  press("playdollar_btn9");
  // A substring search is enough here, as the full wording was compared above.
  EXPECT_NE(state().message.find("against " + state().opponent.clubName + " in the cup 1/4 Final"),
            std::string::npos);
}

}  // namespace
}  // namespace dd
