// The match engine: kick-off, match clock, the end test, clip choice and naming.
#include "match/engine.h"

#include <gtest/gtest.h>

#include "match/clips.h"
#include "match_fixture.h"

namespace dd {
namespace {

using testing::drawGiving;

// Adds nothing to MatchFixture; it gives these tests their own suite name. They steer the engine
// by queued random numbers, by jumps to a frame or label, and by writing match fields directly,
// then read back the state and the stage texts.
struct EngineTest : testing::MatchFixture {};

TEST_F(EngineTest, KickOffResetsTheScreenAndStartsOneCrowdSound) {
  // Leftovers of an earlier match on the shared fields.
  state().match.clubGoals = 3;
  state().match.opponentGoals = 2;
  backend.stage.setText("scorecounterAdisplay", "3");
  backend.stage.setText("timeDisplay", "41");
  state().opponent.clubName = "Testers FC";
  // Drops earlier output, so the sound list below holds the kick-off's sound alone.
  backend.take();
  queue({0.0, 0.0});  // the crowd sound's die at u = 0, then the first wait
  game.gotoFrame(195);
  // The jump to frame 195 runs straight on into the first chance step, which is why the wait is
  // already set below.
  EXPECT_EQ(label(), "chance");
  EXPECT_EQ(state().match.crowdSound, 1) << "a die never shows 0";
  EXPECT_EQ(backend.take().sounds, std::vector<std::string>{"tilskuer1mainlyd"});
  EXPECT_EQ(state().match.clubGoals, 0);
  EXPECT_EQ(text("scorecounterAdisplay"), "0");
  EXPECT_EQ(text("scorecounterBdisplay"), "0");
  EXPECT_EQ(text("timeDisplay"), "00");
  EXPECT_EQ(text("informationADisplay"), "No highlights yet");
  EXPECT_EQ(text("clubNameoppDisplay"), "Testers FC");
  EXPECT_EQ(text("dyntxterrorDisplay"), "");
  EXPECT_EQ(state().match.crowdVolume[1], 45);
  // A draw of 0.0 gives the shortest wait here, 1000 ms; the clock test uses 0.99 to get 5000 ms.
  EXPECT_EQ(state().match.chanceWaitMs, 1000);
}

TEST_F(EngineTest, TheMatchEndsAtTheFirstChanceStepPast15000Ms) {
  // Both sides of the limit: at exactly 15000 the match goes on, one millisecond later it ends.
  for (std::int32_t matchTime : {15000, 15001}) {
    SCOPED_TRACE(matchTime);
    game.gotoFrame(195);
    // Written after the kick-off, which starts the match time afresh.
    state().match.matchTimeMs = matchTime;
    go("chance");
    if (matchTime == 15000) {
      EXPECT_EQ(label(), "chance");
      EXPECT_TRUE(state().match.chanceTimer.has_value()) << "another chance starts";
      runUntilLabel("tilhvem", 6000);
    } else {
      EXPECT_EQ(label(), "result");
      EXPECT_FALSE(state().match.chanceTimer.has_value());
    }
  }
}

TEST_F(EngineTest, MatchClockShowsWholeSecondsOfMatchTime) {
  queue({0.5, 0.99});  // the first wait is 5000 ms, so only the clock moves
  game.gotoFrame(195);
  // One frame tick is 40 ms. This and the five calls below add up to 240 ms, well within the 5000
  // ms wait, so no chance interferes.
  wait(40);
  EXPECT_EQ(text("timeDisplay"), "00");
  EXPECT_EQ(state().match.matchTimeMs, 40);
  // What the clock shows at the next frame tick, `elapsed` ms after the kick-off.
  auto shownAt = [&](std::int32_t elapsed) {
    // Moves the kick-off back so that the coming tick lands exactly on `elapsed`. With the clock
    // at 1000 and 14999 wanted, the kick-off becomes 1040 - 14999 = -13959, and the tick at 1040
    // measures 14999. The cast comes first because the result can be negative.
    state().match.kickOffTime = static_cast<std::int32_t>(backend.clock.nowMs() + 40) - elapsed;
    wait(40);
    EXPECT_EQ(state().match.matchTimeMs, elapsed);
    return text("timeDisplay");
  };
  EXPECT_EQ(shownAt(14999), "14");
  EXPECT_EQ(shownAt(15000), "15");
  EXPECT_EQ(shownAt(15999), "15");
  EXPECT_EQ(shownAt(16000), "16");
  // 61 s shows as 01: the display holds seconds within the minute.
  EXPECT_EQ(shownAt(61000), "01");
}

// The first pick is compared with 0, the second with 1, the third with 2, and the first match
// decides the clip. So {2, 1} stops at clip 2 after two draws, while {1, 2, 0} matches nowhere and
// falls back.
TEST_F(EngineTest, ClipChoiceTakesOneToThreePicksAndFallsBack) {
  struct Case {
    OutcomeKind kind;
    std::vector<double> picks;  // each pick is floor(u x 3)
    const char* clip;
  };
  // Times 3 and rounded down these are 0, 1 and 2.
  const double i0 = 0.1, i1 = 0.5, i2 = 0.9;
  const Case cases[] = {
      {OutcomeKind::ClubScores, {i0}, "aniAscorer1"},
      {OutcomeKind::ClubScores, {i2, i1}, "aniAscorer2"},
      {OutcomeKind::ClubScores, {i1, i0, i2}, "aniAscorer3"},
      {OutcomeKind::ClubScores, {i1, i2, i0}, "aniAscorer3"},      // fallback
      {OutcomeKind::OpponentScores, {i1, i2, i1}, "aniBscorer3"},  // fallback
      {OutcomeKind::ClubMisses, {i2, i0, i1}, "aniAmisses3"},      // fallback
      {OutcomeKind::OpponentMisses, {i1, i1}, "aniBmisses2"},
      {OutcomeKind::OpponentMisses, {i1, i0, i2}, "aniBmisses3"},
      {OutcomeKind::OpponentMisses, {i2, i2, i0}, "aniBmisses1"},  // the one fallback to clip 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    for (double u : c.picks) backend.random.queue(u);
    backend.random.queue(0.25);  // must stay unused
    EXPECT_EQ(chooseClip(game, outcomeStepOf(c.kind)).name, c.clip);
    EXPECT_EQ(unusedDraws(), 1u) << "draws taken: " << c.picks.size();
    // Removes the spare value, or the next case would take it as its first pick.
    backend.random.next();
  }
}

TEST_F(EngineTest, NamingDieBandsNameSlotsTwoToEleven) {
  const std::pair<Whole, int> edges[] = {{115, 2}, {114, 3}, {113, 3}, {112, 4}, {109, 5}, {108, 6},
                                         {107, 6}, {106, 7}, {100, 7}, {99, 8},  {93, 8},  {92, 9},
                                         {86, 9},  {85, 10}, {43, 10}, {42, 11}, {0, 11}};
  // The pairs sit on the band edges: 114 and 113 both name slot 3, and 112 is the first face of
  // slot 4.
  for (auto [die, slot] : edges) EXPECT_EQ(namedSlot(die), slot) << die;
  int faces[12] = {};
  // Counting all 116 faces settles the width of the bands, which edge checks alone leave open:
  // slot 4 has two faces, so 111 belongs to it as well.
  for (Whole die = 0; die < 116; ++die) ++faces[namedSlot(die)];
  EXPECT_EQ(faces[2], 1);
  EXPECT_EQ(faces[4], 2);
  EXPECT_EQ(faces[8], 7);
  EXPECT_EQ(faces[11], 43);
}

TEST_F(EngineTest, OutcomeStepsScoreFirstAndNameTheSlotWhateverItHolds) {
  kickOffWithoutChance();
  state().opponent.clubName = "Testers FC";
  state().squad[2].name = "-";         // an empty slot in the team-page form
  queue({0.1, drawGiving(115, 116)});  // clip 1, then die 115: slot 2
  go("Ascorer");
  EXPECT_EQ(state().match.clubGoals, 1);
  EXPECT_EQ(text("scorecounterAdisplay"), "1");
  EXPECT_EQ(text("informationADisplay"), "- Scores.");
  ASSERT_EQ(backend.stage.clipsOnStage(), 1u);
  EXPECT_EQ(backend.stage.clips().back()->x(), 290);
  EXPECT_EQ(backend.stage.clips().back()->y(), 200);
  runUntilLabel("chance");
  // Back at the chance step a new wait is running; dropping it keeps a random chance from starting
  // in the middle of the next step.
  dropChanceTimer();

  state().squad[11].name = "";  // the market form names nobody at all
  // Die 0 falls in the lowest band and names slot 11, the one just emptied.
  queue({0.1, 0.0});
  go("Amisses");
  EXPECT_EQ(text("informationADisplay"), " Misses.");
  EXPECT_EQ(state().match.clubGoals, 1);
  runUntilLabel("chance");
  dropChanceTimer();

  // One draw is enough for an opponent's step: the text uses the club's name, so no naming die is
  // thrown.
  queue({0.1});
  go("Bscorer");
  EXPECT_EQ(text("scorecounterBdisplay"), "1");
  EXPECT_EQ(text("informationADisplay"), "Testers FC Scores.");
  runUntilLabel("chance");
  dropChanceTimer();
  queue({0.1});
  go("Bmisses");
  EXPECT_EQ(text("informationADisplay"), "Testers FC Misses.");
  // Still 1 from the goal before: a miss leaves the score alone.
  EXPECT_EQ(state().match.opponentGoals, 1);
}

}  // namespace
}  // namespace dd
