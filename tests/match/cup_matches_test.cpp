// Cup matches played through the real match and result screen: the progression takes over from
// the bet settlement, money and mood stay, and every match ends with the after-match reset.
#include <gtest/gtest.h>

#include <string>

#include "match_fixture.h"
#include "squad/formation.h"

namespace dd {
namespace {

enum class Outcome { Won, Drawn, Lost };

constexpr Whole kMoney = 4321;
constexpr Whole kMood = 3;

// Every due round draws entry 1 of its list with strengths (100, 100, 1899). Against it a high
// draw in midfield gives the club the chance, a low one the opponent; the club's attack scores
// on a high draw and misses on a low one, and the opponent's attack always scores.
struct CupMatchesTest : testing::MatchFixture {
  void SetUp() override {
    MatchFixture::SetUp();
    state().gameMoney = kMoney;
    state().performanceMood = kMood;
  }

  void visitTheCup() {
    press(label() == "result" ? "home_btn13" : "home_btn");
    if (!state().cup.opponentDrawn) queue({0.0, 0.0, 0.0, 0.99999});
    press("playcup_btn");
    ASSERT_EQ(label(), "playcup");
    ASSERT_EQ(unusedDraws(), 0u);
  }

  // Two chances of the same kind, then the end of the match.
  void play(Outcome outcome) {
    const double fiveSeconds = 0.99;
    queue({0.5, fiveSeconds});  // the crowd sound, the first wait
    for (int chance = 0; chance < 2; ++chance) {
      switch (outcome) {
        case Outcome::Won:
          queue({0.99, 0.99, 0.1, 0.5});
          break;
        case Outcome::Drawn:
          queue({0.99, 0.01, 0.1, 0.5});
          break;
        case Outcome::Lost:
          queue({0.01, 0.99, 0.1});
          break;
      }
      queue({fiveSeconds});
    }
    press("cupPlay_btn");
    for (int step = 0; step < 6000 && frame() >= 195; ++step) wait(10);
    ASSERT_LT(frame(), 195) << "the match ended";
  }

  // What a match period leaves behind, a stake stepped up on the $$$ screen included.
  void fillTheMatchPeriod() {
    state().bet = BetSlip{500, 4, 2000};
    state().campBonus = CampBonus{50, 60, 70};
    state().campBought = true;
    state().campOffersDrawn = true;
    state().betOffersDrawn = true;
    state().transferOffersDrawn = true;
    state().saleQuotes[4] = SaleQuote{700, true};
    recomputeLineTotals(game);
    ASSERT_EQ(state().totals.defenseTotal, 863 + 50);
  }

  void expectResetAndNoSettlement() {
    EXPECT_EQ(state().gameMoney, kMoney);
    EXPECT_EQ(state().performanceMood, kMood);
    EXPECT_EQ(state().bet.stake, 0);
    EXPECT_EQ(state().campBonus.defense + state().campBonus.midfield + state().campBonus.attack, 0);
    EXPECT_FALSE(state().campBought);
    EXPECT_FALSE(state().campOffersDrawn);
    EXPECT_FALSE(state().betOffersDrawn);
    EXPECT_FALSE(state().transferOffersDrawn);
    EXPECT_EQ(state().saleQuotes[4].price, 0);
    EXPECT_FALSE(state().saleQuotes[4].drawn);
    EXPECT_EQ(state().totals.defenseTotal, 863) << "recomputed without the camp";
    EXPECT_EQ(state().totals.teamTotal, 1902);
  }
};

std::string drawMessage(const std::string& round, const std::string& opponent) {
  return "The " + round + " between FC Boca and " + opponent +
         " ended in a draw, so you need to play a rematch.";
}

TEST_F(CupMatchesTest, AWholeCupWithRematchesMovesNoMoneyAndResetsAfterEveryMatch) {
  struct Step {
    Outcome outcome;
    const char* round;    // of the match
    const char* message;  // "" for a draw's message
    CupRound roundAfter;
    bool opponentDrawnAfter;
  };
  const Step steps[] = {
      {Outcome::Won, "1/8 Final", "Congratulations, you are in the 1/4 Final.",
       CupRound::QuarterFinal, false},
      {Outcome::Drawn, "1/4 Final", "", CupRound::QuarterFinal, true},
      {Outcome::Drawn, "1/4 Final", "", CupRound::QuarterFinal, true},
      {Outcome::Won, "1/4 Final", "Congratulations, you are in the 1/2 Final.", CupRound::SemiFinal,
       false},
      {Outcome::Won, "1/2 Final", "Congratulations, you are in the Cup Final.", CupRound::Final,
       false},
      {Outcome::Drawn, "Final", "", CupRound::Final, true},
  };
  Opponent lastOpponent;
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.round) + (step.outcome == Outcome::Won ? " won" : " drawn"));
    const bool rematch = state().cup.opponentDrawn;
    visitTheCup();
    EXPECT_EQ(text("whatCupFinalDisplay"), step.round);
    if (rematch) {
      EXPECT_EQ(state().opponent.clubName, lastOpponent.clubName);
      EXPECT_EQ(state().opponent.totals.teamTotal, lastOpponent.totals.teamTotal);
    }
    lastOpponent = state().opponent;
    fillTheMatchPeriod();
    play(step.outcome);

    ASSERT_EQ(label(), "result");
    const std::string message = step.outcome == Outcome::Drawn
                                    ? drawMessage(step.round, lastOpponent.clubName)
                                    : std::string(step.message);
    EXPECT_EQ(text("dyntxterrorDisplay"), message);
    EXPECT_EQ(text("scorecounterAdisplay"), step.outcome == Outcome::Won ? "2" : "0");
    EXPECT_EQ(text("scorecounterBdisplay"), "0");
    EXPECT_EQ(text("clubNameoppDisplay"), lastOpponent.clubName);
    const bool finalDrawn = std::string(step.round) == "Final";
    EXPECT_EQ(text("resultCommentDisplay"), finalDrawn ? "" : state().resultComment);
    EXPECT_EQ(state().cup.round, step.roundAfter);
    EXPECT_EQ(state().cup.opponentDrawn, step.opponentDrawnAfter);
    expectResetAndNoSettlement();
  }

  // The rematch of the Final, won.
  visitTheCup();
  EXPECT_EQ(state().opponent.clubName, lastOpponent.clubName);
  fillTheMatchPeriod();
  play(Outcome::Won);
  EXPECT_EQ(label(), "cupTrophy");
  EXPECT_EQ(text("scorecounterAdisplay"), "2");
  EXPECT_EQ(text("clubNameoppDisplay"), lastOpponent.clubName);
  EXPECT_FALSE(state().cup.running());
  EXPECT_FALSE(state().cup.opponentDrawn);
  expectResetAndNoSettlement();
  EXPECT_EQ(backend.stage.liveSubscriptions(), 0u) << "the bill's handlers went with the screen";
  EXPECT_EQ(backend.stage.clipsOnStage(), 0u);
}

TEST_F(CupMatchesTest, ALostMatchEndsOnGameOverAndTheNextGameStartsItsOwnCup) {
  visitTheCup();
  const Opponent beaten = state().opponent;
  fillTheMatchPeriod();
  play(Outcome::Lost);

  ASSERT_EQ(label(), "GameOver");
  EXPECT_EQ(text("scorecounterAdisplay"), "0");
  EXPECT_EQ(text("scorecounterBdisplay"), "2");
  EXPECT_EQ(text("clubNameoppDisplay"), beaten.clubName);
  expectResetAndNoSettlement();
  EXPECT_EQ(backend.stage.liveSubscriptions(), 0u);

  // Restart while the crowd sound still fades: once the fade is over, the clock alone runs.
  press("playcup_btn12");
  ASSERT_EQ(label(), "home");
  wait(6000);
  EXPECT_EQ(backend.scheduler.liveTimers(), 1u);
  EXPECT_EQ(state().gameMoney, 5000);

  // A new game's cup starts from the 1/8 Final and plays like the first.
  visitTheCup();
  EXPECT_EQ(text("whatCupFinalDisplay"), "1/8 Final");
  EXPECT_EQ(state().opponent.clubName, beaten.clubName) << "entry 1 of club list 1 again";
  play(Outcome::Won);
  EXPECT_EQ(text("dyntxterrorDisplay"), "Congratulations, you are in the 1/4 Final.");
  EXPECT_EQ(state().gameMoney, 5000);
}

}  // namespace
}  // namespace dd
