// The cup screen: the once-per-round draw, the cup lock it starts, and the play button.
#include <gtest/gtest.h>

#include <string>

#include "match/club_lists.h"
#include "shell/screen_table.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

// Feeds chosen numbers to the opponent draw and compares the five opponent texts on the cup screen
// with a given Opponent. The random queue is read in order, so a test queues its values before
// pressing the button that draws, and a count of leftovers tells whether a visit drew at all.
struct CupScreenTest : testing::GameFixture {
  // The four draws of an opponent: entry of the club list, then defense, midfield, attack.
  void queueOpponent(double entry, double defense, double midfield, double attack) {
    for (double u : {entry, defense, midfield, attack}) backend.random.queue(u);
  }
  void expectOpponentShown(const Opponent& o) {
    EXPECT_EQ(text("clubNameoppDisplay"), o.clubName);
    EXPECT_EQ(text("defenseTotaloppDisplay"), std::to_string(o.totals.defenseTotal));
    EXPECT_EQ(text("midfieldTotaloppDisplay"), std::to_string(o.totals.midfieldTotal));
    EXPECT_EQ(text("attackTotaloppDisplay"), std::to_string(o.totals.attackTotal));
    EXPECT_EQ(text("teamTotaloppDisplay"), std::to_string(o.totals.teamTotal));
  }
  std::string lockMessage(const std::string& opponent, const std::string& round) {
    return "Sorry, but your team has neither time or energy to play $$$ matches when playing for "
           "the cup trophy. Your next match is against " +
           opponent + " in the cup " + round;
  }
};

// Strengths follow 100 + floor(u x 1800): 0.0 gives 100, 0.25 gives 550 and 0.99999 gives 1899, so
// both ends of the range are covered. The team total is their sum, 2549.
TEST_F(CupScreenTest, FirstVisitStartsTheCupAndDrawsTheOpponentFromClubListOne) {
  queueOpponent(0.5, 0.0, 0.25, 0.99999);
  press("playcup_btn");
  ASSERT_EQ(label(), "playcup");

  // Catches a draw too few; the exact strengths below catch values taken in a different order.
  EXPECT_EQ(backend.random.queued(), 0u) << "exactly four draws";
  const Opponent& o = state().opponent;
  EXPECT_EQ(o.clubName, clubList(1)[10]);  // floor(0.5 x 20) + 1 = entry 11
  EXPECT_EQ(o.totals.defenseTotal, 100);
  EXPECT_EQ(o.totals.midfieldTotal, 550);
  EXPECT_EQ(o.totals.attackTotal, 1899);
  EXPECT_EQ(o.totals.teamTotal, 100 + 550 + 1899);
  expectOpponentShown(o);

  EXPECT_EQ(text("whatCupFinalDisplay"), "1/8 Final");
  EXPECT_EQ(text("clubNameDisplay"), "FC Boca");
  // The club's own lines: 863 + 714 + 325 = 1902.
  EXPECT_EQ(text("defenseTotalDisplay"), "863");
  EXPECT_EQ(text("midfieldTotalDisplay"), "714");
  EXPECT_EQ(text("attackTotalDisplay"), "325");
  EXPECT_EQ(text("teamTotalDisplay"), "1902");
  EXPECT_EQ(text("dyntxterrorDisplay"), "");

  EXPECT_EQ(state().cup.round, CupRound::EighthFinal);
  EXPECT_TRUE(state().cup.opponentDrawn);
  EXPECT_EQ(backend.stage.handlersOf("cupPlay_btn"), std::vector<std::string>{"cupPlay"});
}

TEST_F(CupScreenTest, LaterVisitsKeepTheOpponentAndShowTheClubAsItStandsNow) {
  queueOpponent(0.0, 0.1, 0.2, 0.3);
  press("playcup_btn");
  // A copy, not a reference: a reference would follow the state and hide a second draw.
  const Opponent drawn = state().opponent;

  press("home_btn9");
  // A training camp bought meanwhile shows in the club's totals at the next visit.
  state().totals = LineTotals{900, 760, 340, 2000};
  // Left in the queue on purpose; a visit that drew again would use it up.
  backend.random.queue(0.75);
  press("playcup_btn");
  ASSERT_EQ(label(), "playcup");
  EXPECT_EQ(backend.random.queued(), 1u) << "nothing is drawn at a later visit";
  EXPECT_EQ(state().opponent.clubName, drawn.clubName);
  EXPECT_EQ(state().opponent.totals.teamTotal, drawn.totals.teamTotal);
  expectOpponentShown(drawn);
  // The club's side is read anew at each visit, while the opponent's side stays as drawn.
  EXPECT_EQ(text("defenseTotalDisplay"), "900");
  EXPECT_EQ(text("teamTotalDisplay"), "2000");
  EXPECT_EQ(text("whatCupFinalDisplay"), "1/8 Final");
}

TEST_F(CupScreenTest, OpeningTheCupLocksTheDollarButtonsWithTheExactMessage) {
  // floor(0.99999 x 20) = 19, the last index of the list, so this also covers its upper end.
  queueOpponent(0.99999, 0.5, 0.5, 0.5);
  press("playcup_btn");
  const std::string expected = lockMessage(std::string(clubList(1)[19]), "1/8 Final");

  // On the cup screen itself, and from any other screen's bar.
  press("playdollar_btn9");
  // The lock refuses the press and stays on the current screen, where the message is shown.
  EXPECT_EQ(label(), "playcup");
  EXPECT_EQ(text("dyntxterrorDisplay"), expected);
  press("home_btn9");
  press("playdollar_btn");
  EXPECT_EQ(label(), "home");
  EXPECT_EQ(state().message, expected);

  // The cup screen's own bar button is not wired: it does nothing.
  press("playcup_btn");
  // A marker text: a handler that ran and wrote a message would replace it.
  state().message = "left alone";
  // Goes to the stage directly, because the result is what matters here: false says that nothing
  // handled the press.
  EXPECT_FALSE(backend.stage.press("playcup_btn9"));
  EXPECT_EQ(label(), "playcup");
  EXPECT_EQ(state().message, "left alone");
}

TEST_F(CupScreenTest, EachDueRoundDrawsFromItsOwnClubList) {
  struct Case {
    CupRound round;
    const char* name;
    int list;
  };
  for (const Case& c :
       {Case{CupRound::QuarterFinal, "1/4 Final", 2}, Case{CupRound::SemiFinal, "1/2 Final", 3},
        Case{CupRound::Final, "Final", 4}}) {
    SCOPED_TRACE(c.name);
    // The last case left the game on the cup screen, whose own cup button does nothing.
    go("home");
    state().cup = CupState{c.round, false};  // round n due: the last round was won
    queueOpponent(0.99999, 0.0, 0.5, 0.99999);
    press("playcup_btn");
    EXPECT_EQ(backend.random.queued(), 0u);
    EXPECT_EQ(state().opponent.clubName, clubList(c.list)[19]);
    EXPECT_EQ(state().opponent.totals.defenseTotal, 100);
    EXPECT_EQ(state().opponent.totals.midfieldTotal, 1000);
    EXPECT_EQ(state().opponent.totals.attackTotal, 1899);
    EXPECT_EQ(text("whatCupFinalDisplay"), c.name);
    EXPECT_EQ(state().cup.round, c.round);
    // The flag was false before the visit; now that it is set, further visits keep this club until
    // the round is won.
    EXPECT_TRUE(state().cup.opponentDrawn);
  }
}

TEST_F(CupScreenTest, PlayButtonStartsTheMatchWithoutAStake) {
  // Nothing is queued, since the test does not depend on which opponent comes up.
  press("playcup_btn");
  // Read before the press, so the comparison would show a stake taken at kick-off.
  const Whole money = state().gameMoney;
  press("cupPlay_btn");
  EXPECT_GE(frame(), kKickOffFrame) << "the press leads into the match";
  EXPECT_EQ(state().gameMoney, money);
  EXPECT_EQ(state().bet.stake, 0);
}

}  // namespace
}  // namespace dd
