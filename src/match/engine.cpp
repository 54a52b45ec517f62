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
constexpr double kCrowdVolume = 0.5;
constexpr std::array<std::string_view, 3> kCrowdSounds{"tilskuer1mainlyd", "tilskuer2mainlyd",
                                                       "tilskuer3mainlyd"};

void funcToExec(Game& g) {
  // A fired one-shot timer is done with: dropping it keeps timers from piling up.
  if (g.s.match.myTimer1) g.svc.scheduler.destroy(*g.s.match.myTimer1);
  g.s.match.myTimer1.reset();
  g.gotoLabel("tilhvem");
}

void storeRange(const ChanceRange& r, Whole& first, Whole& last) {
  first = r.first;
  last = r.last;
}

Whole drawOnScale(Game& g) {
  return drawWhole(g, kChanceScale, 1);
}

// Rounds towards minus infinity, as floor(n / d) does, for a positive d.
Whole floorDiv(Whole n, Whole d) {
  Whole q = n / d;
  return n % d != 0 && n < 0 ? q - 1 : q;
}

bool inRange(Whole r, Whole first, Whole last) {
  return r >= first && r <= last;
}

// The club's chance: its attack against the opponent's defense.
void spillerA(Game& g) {
  auto& m = g.s.match;
  Whole r = drawOnScale(g);
  g.gotoLabel(inRange(r, m.ranges.playerAA1, m.ranges.playerAA2) ? "Ascorer" : "Amisses");
}

// The opponent's chance: the club's range is its defense holding.
void spillerB(Game& g) {
  auto& m = g.s.match;
  Whole r = drawOnScale(g);
  g.gotoLabel(inRange(r, m.ranges.playerAF1, m.ranges.playerAF2) ? "Bmisses" : "Bscorer");
}

void tilhvem(Game& g) {
  auto& m = g.s.match;
  Whole r = drawOnScale(g);
  if (inRange(r, m.ranges.playerAM1, m.ranges.playerAM2))
    g.gotoLabel("spillerA");
  else if (inRange(r, m.ranges.playerBM1, m.ranges.playerBM2))
    g.gotoLabel("spillerB");
}

}  // namespace

// The commentary line: every outcome step and the kick-off write it through here.
void showCommentary(Game& g, std::string line) {
  g.s.match.informationA = std::move(line);
  g.show("informationADisplay", g.s.match.informationA);
}

void showClock(Game& g, MatchClock& clock) {
  auto& m = g.s.match;
  auto elapsed = static_cast<std::int32_t>(
      elapsedMs(g.svc.clock.millis(), static_cast<std::uint32_t>(m.startTimes)));
  m.score = elapsed;
  if (elapsed >= clock.from && elapsed < clock.to) return;
  Whole whole = floorDiv(elapsed, 1000);
  clock.from = 1000 * whole;
  clock.to = clock.from + 1000;
  Whole seconds = whole - 60 * floorDiv(whole, 60);
  if (seconds != clock.shown) g.show(clock.field, twoDigits(seconds));
  clock.shown = seconds;
}

void kickOffSetup(Game& g, int /*frame*/) {
  auto& m = g.s.match;
  g.stop();
  g.clearMessage();
  // A fade left over from the last result screen must not turn this match's crowd down,
  // nor leave the last crowd playing under this one on a channel no one names any more.
  cutSoundFadeShort(g);

  m.dieSound = rollDie(g, 3);
  int k = static_cast<int>(m.dieSound);
  m.crowdChannel[k] = g.svc.sound.play(kCrowdSounds[static_cast<std::size_t>(k - 1)], kCrowdVolume);
  m.myTransform[k] = kVolumeSteps / 2;
  g.svc.sound.setVolume(m.crowdChannel[k], static_cast<double>(m.myTransform[k]) / kVolumeSteps);

  m.scorecounterA = 0;
  m.scorecounterB = 0;
  // The fields would otherwise show the last match's numbers until a side scores.
  g.show("scorecounterAdisplay", "0");
  g.show("scorecounterBdisplay", "0");
  g.show("timeDisplay", "00");
  showCommentary(g, "No highlights yet");
  g.show("clubNameDisplay", g.s.clubName);
  g.show("clubNameoppDisplay", g.s.opponent.clubNameopp);

  m.score = 0;
  m.startTimes = static_cast<std::int32_t>(g.svc.clock.millis());
  g.unsubscribe(m.showClock);
  m.showClock = g.everyFrame(
      "", [&g, clock = MatchClock{g.field("timeDisplay")}]() mutable { showClock(g, clock); });
  g.gotoLabel("chance");
}

void chanceSetup(Game& g, int /*frame*/) {
  auto& m = g.s.match;
  g.stop();
  m.randomInterval = 1000 * drawWhole(g, 5, 1);
  m.inta = m.randomInterval;
  // The one test that ends a match: the time as of the last frame tick.
  if (m.score > kMatchLengthMs) {
    g.gotoLabel("result");
    return;
  }
  if (m.myTimer1) g.svc.scheduler.destroy(*m.myTimer1);  // one chance timer at most
  m.myTimer1 =
      g.svc.scheduler.create(static_cast<std::uint32_t>(m.inta), 1, [&g] { funcToExec(g); });
  g.log("Jeg er inta " + std::to_string(m.inta));
  g.svc.scheduler.start(*m.myTimer1);
}

void tilhvemSetup(Game& g, int /*frame*/) {
  auto& m = g.s.match;
  g.stop();
  m.spiltotaltilhvem = g.s.totals.midfieldTotal - g.s.opponent.midfieldTotalopp;
  ChanceSplit split = chanceSplit(m.spiltotaltilhvem);
  storeRange(split.a, m.ranges.playerAM1, m.ranges.playerAM2);
  storeRange(split.b, m.ranges.playerBM1, m.ranges.playerBM2);
  tilhvem(g);
}

void spillerSetup(Game& g, int frame) {
  auto& m = g.s.match;
  g.stop();
  if (frame == kSpillerAFrame) {
    m.spiltotalA = g.s.totals.attackTotal - g.s.opponent.defenseTotalopp;
    storeRange(chanceSplit(m.spiltotalA).a, m.ranges.playerAA1, m.ranges.playerAA2);
    spillerA(g);
  } else {
    m.spiltotalB = g.s.totals.defenseTotal - g.s.opponent.attackTotalopp;
    storeRange(chanceSplit(m.spiltotalB).a, m.ranges.playerAF1, m.ranges.playerAF2);
    spillerB(g);
  }
}

}  // namespace dd
