// The result screen: settlement, the dollar bill, the sound fade and the leaving step.
#include <gtest/gtest.h>

#include <set>

#include "match/comment_pools.h"
#include "match/comment_texts.h"
#include "match/dollar_bill.h"
#include "match/leaving.h"
#include "match/sound_fade.h"
#include "match_fixture.h"

namespace dd {
namespace {

using testing::drawGiving;

// Tests reach the result screen through endMatch instead of playing a match. It relies on the
// order of draws: two at the kick-off, then two on the way to the result, so a new draw in either
// place shifts the ones after it.
struct ResultScreenTest : testing::MatchFixture {
  // A $$$ match that ended a - b, with the stake and odds set at the club press; the
  // comment's die takes `commentDraw`.
  void endMatch(Whole a, Whole b, Whole stake, Whole odds, double commentDraw = 0.99) {
    queue({0.5, 0.99});  // the kick-off's crowd sound and first wait
    game.gotoFrame(195);
    // The slip, score and opponent are written after the kick-off has run, so nothing the kick-off
    // sets up can replace them.
    state().bet = BetSlip{stake, odds, stake * odds};
    state().match.clubGoals = a;
    state().match.opponentGoals = b;
    state().opponent.clubName = "Testers FC";
    // Just past the 15000 ms of play, so the chance step below ends the match instead of starting
    // another chance.
    state().match.matchTimeMs = 15001;
    backend.take();
    queue({0.5, commentDraw});  // the unused last wait, then the comment's die
    go("chance");
    ASSERT_EQ(label(), "result");
  }
  Point at(std::string_view name) { return backend.stage.position(name); }
  double alpha(std::string_view name) { return backend.stage.alpha(name); }
};

TEST_F(ResultScreenTest, SettlementMovesMoneyAndMoodAndSaysSo) {
  struct Case {
    Whole a, b, stake, odds;
    Whole money, mood;
    const char* message;
  };
  // A win adds stake * odds without taking the stake off first: 5000 + 500 * 4 = 7000. A loss
  // takes the stake alone, whatever the odds: 5000 - 1000 = 4000. A draw, goalless or not, changes
  // neither money nor mood.
  const Case cases[] = {
      {2, 1, 500, 4, 7000, 1,
       "Congratulations, you won 2000 dollars and have increased your money to 7000 $$$ in total."},
      {0, 1, 1000, 8, 4000, -1,
       "Sorry, you lost 1000 dollars and have decreased your money to 4000 $$$ in total."},
      {2, 2, 300, 3, 5000, 0, "You didn`t win or lose any money this time."},
      {0, 0, 300, 3, 5000, 0, "You didn`t win or lose any money this time."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // The case before has moved both values, and the expected sums count from 5000 and 0.
    state().gameMoney = 5000;
    state().performanceMood = 0;
    endMatch(c.a, c.b, c.stake, c.odds);
    EXPECT_EQ(state().gameMoney, c.money);
    EXPECT_EQ(state().performanceMood, c.mood);
    EXPECT_EQ(text("dyntxterrorDisplay"), c.message);
    EXPECT_EQ(text("scorecounterAdisplay"), std::to_string(c.a));
    EXPECT_EQ(text("scorecounterBdisplay"), std::to_string(c.b));
    EXPECT_EQ(text("clubNameoppDisplay"), "Testers FC");
    EXPECT_EQ(state().bet.stake, 0) << "the reset ran";
    EXPECT_EQ(state().bet.prize, c.stake * c.odds) << "the prize outlasts the reset";
    EXPECT_EQ(backend.take().ads, std::vector<std::string>{"showAd"});
    // The comment comes from the outcome's pool, spliced before the reset cleared the stake.
    const CommentPool& pool = kCommentPools[c.a > c.b ? 0 : c.a == c.b ? 1 : 2];
    // spliceComment reads the amounts from the state, where the reset has left a stake of 0.
    // Without putting the stake back, a comment that names it would match none of the spliced
    // texts.
    state().bet.stake = c.stake;
    // Which text the die picks is left open here: the comment need only be one of its pool. The
    // next test pins single texts.
    std::set<std::string> possible;
    for (std::string_view t : pool.texts) possible.insert(spliceComment(state(), t));
    EXPECT_EQ(possible.count(state().resultComment), 1u) << state().resultComment;
    EXPECT_EQ(text("resultCommentDisplay"), state().resultComment);
    press("home_btn13");
  }
}

// The comment is made before the reset clears the stake: the texts that carry an amount name
// this match's prize or stake, never 0.
TEST_F(ResultScreenTest, CommentsNameThisMatchsAmountsAlthoughTheResetFollows) {
  struct Case {
    Whole a, b, stake, odds;
    int text, poolSize;
    const char* comment;
  };
  const Case cases[] = {
      {3, 1, 500, 4, 14, 40,
       "You won 2000 dollars on us today, so buy the lads a drink! shouts a fan to the manager."},
      {1, 1, 300, 3, 2, 42,
       "The manager put 300 dollars on us and got nothing back, what a waste, sighs a fan."},
      {0, 2, 1000, 8, 8, 41, "There goes 1000 dollars of the club`s money, sighs a fan."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.comment);
    // Texts are counted from 1 here, so the first case makes the die give 14 out of 1 to 40.
    endMatch(c.a, c.b, c.stake, c.odds, drawGiving(c.text, c.poolSize, 1));
    // An empty queue shows that the kick-off and the result took exactly four draws, so the last
    // one really was the comment's die.
    EXPECT_EQ(unusedDraws(), 0u);
    EXPECT_EQ(text("resultCommentDisplay"), c.comment);
    EXPECT_EQ(state().bet.stake, 0);
    press("home_btn13");
  }
}

// The stake equals the money, the largest loss a player can afford: 700 - 700 is 0, not a negative
// sum.
TEST_F(ResultScreenTest, LossOfAllTheMoneyLeavesZero) {
  state().gameMoney = 700;
  endMatch(0, 3, 700, 2);
  EXPECT_EQ(state().gameMoney, 0);
}

TEST_F(ResultScreenTest, BillSlidesTowardsTheFigureOrTheFireUntilAMarkerStopsIt) {
  struct Case {
    Whole a, b;
    const char* figure;
    double figureX;
    int direction;
  };
  // A win sends the bill left, towards the figure, a loss right, towards the fire, and a draw
  // leaves it where it is.
  const Case cases[] = {{2, 1, "managerWin_mc", 190, -1},
                        {0, 1, "managerLost_mc", 194, +1},
                        {1, 1, "managerDraw_mc", 196, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.figure);
    endMatch(c.a, c.b, 100, 2);
    EXPECT_EQ(at("dollarBill_mc").x, 386);
    EXPECT_EQ(at("dollarBill_mc").y, 341);
    wait(40 * 10);
    // The bill moves 1 px on each 40 ms beat, so after ten beats it is at 376 after a win and 396
    // after a loss.
    EXPECT_EQ(at("dollarBill_mc").x, 386 + 10 * c.direction);
    EXPECT_EQ(alpha(c.figure), 1.0);
    EXPECT_EQ(at(c.figure).x, c.figureX);
    for (const char* other : {"managerWin_mc", "managerDraw_mc", "managerLost_mc"}) {
      if (std::string(other) != c.figure) {
        EXPECT_EQ(alpha(other), 0.0) << other;
      }
    }
    EXPECT_EQ(at("fire_mc").x, 581);
    EXPECT_EQ(alpha("dollarBill_mc"), 1.0);
    // Another 200 beats are more than the bill needs to reach either marker, so from here on it
    // must be at rest.
    wait(40 * 200);
    if (c.direction != 0) {
      EXPECT_FALSE(state().match.billMoving);
      double stopped = at("dollarBill_mc").x;
      wait(40 * 10);
      EXPECT_EQ(at("dollarBill_mc").x, stopped) << "stopped at the marker";
      EXPECT_TRUE(
          backend.stage.hitTest("dollarBill_mc", c.direction < 0 ? "stopBill1" : "stopBill2"));
    } else {
      EXPECT_EQ(at("dollarBill_mc").x, 386);
    }
    press("home_btn13");
  }
}

TEST_F(ResultScreenTest, LeavingStopsTheBillAndTheNextEntryStartsFromThePlacedState) {
  endMatch(2, 0, 100, 2);
  wait(400);
  press("teamandtactic_btn13");
  // The bill stays where leaving caught it, part of the way along. Both tick handlers have to be
  // gone, or it would go on sliding behind the next screen.
  double left = at("dollarBill_mc").x;
  EXPECT_EQ(state().match.billMoveTick, std::nullopt);
  EXPECT_EQ(state().match.billStopTick, std::nullopt);
  wait(400);
  EXPECT_EQ(at("dollarBill_mc").x, left);

  // A cup match hides the pictures for that visit only and does not move the bill.
  state().cup.round = CupRound::EighthFinal;
  // A cup match has no stake to settle, so money and mood are kept here to show that its result
  // touches neither.
  Whole money = state().gameMoney, mood = state().performanceMood;
  endMatch(0, 0, 0, 0);
  // The visit before left the bill off its place, so this holds only if entry puts it back.
  EXPECT_EQ(at("dollarBill_mc").x, backend.stage.placedPosition("dollarBill_mc").x);
  // Looked at twice, because a tick that runs after the set-up could show the pictures again.
  for (const char* when : {"the set-up's own frame", "after the first tick"}) {
    for (const char* name :
         {"fire_mc", "dollarBill_mc", "managerWin_mc", "managerDraw_mc", "managerLost_mc"})
      EXPECT_EQ(alpha(name), 0.0) << name << ", " << when;
    wait(40);
  }
  EXPECT_EQ(state().gameMoney, money);
  EXPECT_EQ(state().performanceMood, mood);
  // Without the leaving step and the cleared round, the last match would still count as a cup
  // match. The pictures showing again proves that hiding them does not last beyond the visit.
  resultLeavingStep(game);
  state().cup.round.reset();
  endMatch(1, 1, 100, 2);
  EXPECT_EQ(alpha("dollarBill_mc"), 1.0);
  EXPECT_EQ(alpha("fire_mc"), 1.0);
}

TEST_F(ResultScreenTest, FadeStepsTheCrowdDownIn45TicksThenStopsEverySound) {
  // Queued ahead of endMatch's own draws, so the kick-off takes this one for its crowd sound.
  queue({0.9});  // crowd sound 3
  endMatch(1, 0, 100, 2);
  ASSERT_EQ(state().match.crowdSound, 3);
  Channel crowd = *state().match.crowdChannel[3];
  // The volume counts down from 45 by 1 every 100 ms and is played as a share of 90: 45 / 90 = 0.5
  // at the start, 1 / 90 after 44 ticks, 0 after 45.
  wait(100 * 44);
  EXPECT_NEAR(backend.sound.volume(crowd), 1.0 / 90, 1e-12);
  EXPECT_EQ(backend.sound.stopAllCalls(), 0u);
  wait(100);
  EXPECT_EQ(backend.sound.volume(crowd), 0.0);
  EXPECT_EQ(state().match.crowdVolume[3], 0);
  wait(500);
  // The timer runs on for five ticks after the volume has reached 0, up to 50 in all; the stop
  // calls come only at this end of the fade.
  EXPECT_EQ(backend.sound.stopAllCalls(), 5u);
  EXPECT_FALSE(backend.sound.isPlaying(crowd));
  EXPECT_EQ(state().match.crowdVolume[3], 0) << "never below 0";
  EXPECT_FALSE(state().match.soundFadeTimer.has_value()) << "the timer is gone after 50 ticks";
  auto volumes = backend.take().trace;
  // A volume of 0 is sent once: the ticks after it must not set it again.
  EXPECT_EQ(std::count(volumes.begin(), volumes.end(), "0"), 1);
}

TEST_F(ResultScreenTest, FadeRunsOnAfterLeavingButTheNextKickOffStopsIt) {
  endMatch(1, 0, 100, 2);
  wait(1000);
  press("home_btn13");
  wait(1000);
  int k = static_cast<int>(state().match.crowdSound);
  // One second on the result screen and one after leaving make 20 ticks, so the fade did not pause
  // when the screen changed.
  EXPECT_EQ(state().match.crowdVolume[k], 45 - 20);
  queue({0.1, 0.99});  // the next match's crowd sound 1
  game.gotoFrame(195);
  EXPECT_FALSE(state().match.soundFadeTimer.has_value());
  // Thirty ticks' time: a fade still running would have brought the new crowd down from 45 to 15.
  wait(3000);
  EXPECT_EQ(state().match.crowdVolume[1], 45) << "the new crowd keeps its volume";
  EXPECT_EQ(backend.sound.volume(*state().match.crowdChannel[1]), 0.5);
}

TEST_F(ResultScreenTest, KickOffDuringTheFadeEndsTheLastMatchsSoundsSoOneCrowdPlays) {
  struct Case {
    double nextCrowd;  // the die for the next match's crowd sound
    const char* why;
  };
  const Case cases[] = {{0.9, "the same crowd sound: its channel field is overwritten"},
                        {0.1, "another crowd sound"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    queue({0.9});  // crowd sound 3
    endMatch(1, 0, 100, 2);
    // Kept by the test because the next kick-off may write its own channel into the same slot,
    // after which the state no longer leads to the old sound.
    Channel lastCrowd = *state().match.crowdChannel[3];
    Channel cheer = *game.svc.sound.play("tilskuergoalsound", 0.5);  // a goal sound still on
    // Five ticks into the fade, long before its stop calls, so only the kick-off can have ended
    // these two sounds.
    wait(500);
    ASSERT_TRUE(backend.sound.isPlaying(lastCrowd));
    queue({c.nextCrowd, 0.99});
    game.gotoFrame(195);
    int k = static_cast<int>(state().match.crowdSound);
    Channel crowd = *state().match.crowdChannel[k];
    EXPECT_FALSE(backend.sound.isPlaying(lastCrowd));
    EXPECT_FALSE(backend.sound.isPlaying(cheer));
    EXPECT_EQ(backend.sound.channels(), 1u) << "the new crowd alone";
    EXPECT_EQ(backend.sound.volume(crowd), 0.5);
  }
}

// With no channel there is no volume to set, yet the fade has to run its full length and make the
// same five stop calls.
TEST_F(ResultScreenTest, RefusedCrowdChannelFadesSilently) {
  backend.sound.refuseChannels(true);
  endMatch(0, 0, 100, 2);
  wait(6000);
  EXPECT_EQ(backend.sound.stopAllCalls(), 5u);
}

}  // namespace
}  // namespace dd
