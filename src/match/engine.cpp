// The match: kick-off, match clock, chance loop and decision steps.
#include "match/engine.h"

#include "match/chance_table.h"
#include "match/setups.h"
#include "match/sound_fade.h"
#include "shell/draws.h"
#include "shell/game.h"
#include "shell/screen_table.h"
#include "shell/two_digits.h"

namespace dd {

namespace {

constexpr std::int32_t kMatchLengthMs = 15000;
constexpr std::string_view kClockField = "timeDisplay";
constexpr double kCrowdVolume = 0.5;
constexpr std::array<std::string_view, 3> kCrowdSounds{"tilskuer1mainlyd", "tilskuer2mainlyd",
                                                       "tilskuer3mainlyd"};

void chanceTimerFired(Game& g) {
  // A fired one-shot timer is done with: dropping it keeps timers from piling up.
  if (g.state.match.chanceTimer) g.svc.scheduler.destroy(*g.state.match.chanceTimer);
  g.state.match.chanceTimer.reset();
  g.gotoFrame(kWhoseChanceFrame);
}

Whole drawOnScale(Game& g) {
  return drawWhole(g, kChanceScale, 1);
}

// Rounds towards minus infinity, as floor(n / d) does, for a positive d.
Whole floorDiv(Whole n, Whole d) {
  Whole q = n / d;
  return n % d != 0 && n < 0 ? q - 1 : q;
}

// The club's chance: its attack against the opponent's defense.
void clubAttack(Game& g) {
  const bool scores = g.state.match.ranges.clubScores.contains(drawOnScale(g));
  g.gotoFrame(scores ? kClubScoresFrame : kClubMissesFrame);
}

// The opponent's chance: the club's range is its defense holding.
void opponentAttack(Game& g) {
  const bool held = g.state.match.ranges.clubDefends.contains(drawOnScale(g));
  g.gotoFrame(held ? kOpponentMissesFrame : kOpponentScoresFrame);
}

// Which side gets the chance: the midfields' ranges cover the whole scale.
void decideWhoseChance(Game& g) {
  const ChanceRanges& ranges = g.state.match.ranges;
  Whole r = drawOnScale(g);
  if (ranges.clubChance.contains(r))
    g.gotoFrame(kClubAttackFrame);
  else if (ranges.opponentChance.contains(r))
    g.gotoFrame(kOpponentAttackFrame);
}

}  // namespace

// The commentary line: every outcome step and the kick-off write it through here.
void showCommentary(Game& g, std::string line) {
  g.state.match.commentary = std::move(line);
  g.show("informationADisplay", g.state.match.commentary);
}

void showClock(Game& g, MatchClock& clock) {
  auto& match = g.state.match;
  auto elapsed = static_cast<std::int32_t>(
      elapsedMs(g.svc.clock.millis(), static_cast<std::uint32_t>(match.kickOffTime)));
  match.matchTimeMs = elapsed;
  if (elapsed >= clock.from && elapsed < clock.to) return;
  Whole whole = floorDiv(elapsed, 1000);
  clock.from = 1000 * whole;
  clock.to = clock.from + 1000;
  Whole seconds = whole - 60 * floorDiv(whole, 60);
  if (seconds != clock.shown) g.show(clock.field, twoDigits(seconds));
  clock.shown = seconds;
}

void kickOffSetup(Game& g, int /*frame*/) {
  auto& match = g.state.match;
  g.stop();
  g.clearMessage();
  // A fade left over from the last result screen must not turn this match's crowd down,
  // nor leave the last crowd playing under this one on a channel no one names any more.
  cutSoundFadeShort(g);

  match.crowdSound = rollDie(g, 3);
  int k = static_cast<int>(match.crowdSound);
  match.crowdChannel[k] =
      g.svc.sound.play(kCrowdSounds[static_cast<std::size_t>(k - 1)], kCrowdVolume);
  match.crowdVolume[k] = kVolumeSteps / 2;
  g.svc.sound.setVolume(match.crowdChannel[k],
                        static_cast<double>(match.crowdVolume[k]) / kVolumeSteps);

  match.clubGoals = 0;
  match.opponentGoals = 0;
  // The fields would otherwise show the last match's numbers until a side scores.
  g.show(kClubGoalsField, "0");
  g.show(kOpponentGoalsField, "0");
  g.show(kClockField, "00");
  showCommentary(g, "No highlights yet");
  g.show(kClubNameField, g.state.clubName);
  g.show(kOpponentNameField, g.state.opponent.clubName);

  match.matchTimeMs = 0;
  match.kickOffTime = static_cast<std::int32_t>(g.svc.clock.millis());
  g.unsubscribe(match.clockTick);
  match.clockTick = g.everyFrame(
      [&g, clock = MatchClock{g.field(kClockField)}]() mutable { showClock(g, clock); });
  g.gotoFrame(kChanceFrame);
}

void chanceSetup(Game& g, int /*frame*/) {
  auto& match = g.state.match;
  g.stop();
  match.chanceWaitMs = 1000 * drawWhole(g, 5, 1);
  // The one test that ends a match: the time as of the last frame tick.
  if (match.matchTimeMs > kMatchLengthMs) {
    g.gotoFrame(kResultFrame);
    return;
  }
  if (match.chanceTimer) g.svc.scheduler.destroy(*match.chanceTimer);  // one chance timer at most
  match.chanceTimer = g.svc.scheduler.create(static_cast<std::uint32_t>(match.chanceWaitMs), 1,
                                             [&g] { chanceTimerFired(g); });
  g.log("Jeg er inta " + std::to_string(match.chanceWaitMs));
  g.svc.scheduler.start(*match.chanceTimer);
}

void whoseChanceSetup(Game& g, int /*frame*/) {
  auto& match = g.state.match;
  g.stop();
  match.midfieldDifference = g.state.totals.midfieldTotal - g.state.opponent.totals.midfieldTotal;
  ChanceSplit split = chanceSplit(match.midfieldDifference);
  match.ranges.clubChance = split.club;
  match.ranges.opponentChance = split.opponent;
  decideWhoseChance(g);
}

void attackSetup(Game& g, int frame) {
  auto& match = g.state.match;
  g.stop();
  if (frame == kClubAttackFrame) {
    match.attackDifference = g.state.totals.attackTotal - g.state.opponent.totals.defenseTotal;
    match.ranges.clubScores = chanceSplit(match.attackDifference).club;
    clubAttack(g);
  } else {
    match.defenseDifference = g.state.totals.defenseTotal - g.state.opponent.totals.attackTotal;
    match.ranges.clubDefends = chanceSplit(match.defenseDifference).club;
    opponentAttack(g);
  }
}

}  // namespace dd
