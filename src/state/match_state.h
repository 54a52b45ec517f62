// The match's own fields and the result screen's scratch: written by the match, read by the
// result screen, the cup and the comment pools.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "state/family.h"
#include "state/records.h"

namespace dd {

// The bounds of the three decision steps' ranges on the scale 1 to 230. Each step
// writes its own before its draw, so the start value (1) is never used.
struct ChanceRanges {
  Whole playerAM1 = 1, playerAM2 = 1;  // "tilhvem": the club's range
  Whole playerBM1 = 1, playerBM2 = 1;  // "tilhvem": the opponent's range
  Whole playerAA1 = 1, playerAA2 = 1;  // "spillerA": the club scores
  Whole playerAF1 = 1, playerAF2 = 1;  // "spillerB": the club's defense holds
};

struct ClipRun;  // a goal or miss clip in play (match/clips.h)

// The four kinds of outcome, each with a clip of its own.
enum class OutcomeKind { Ascorer = 1, Bscorer = 2, Amisses = 3, Bmisses = 4 };

// A crowd sound's volume in whole steps of 1/90, so the fade's tick count is exact.
inline constexpr int kVolumeSteps = 90;

struct MatchState {
  Whole scorecounterA = 0;      // the club's goals
  Whole scorecounterB = 0;      // the opponent's goals
  std::int32_t score = 0;       // match time in ms (32-bit, like the clock)
  std::int32_t startTimes = 0;  // the clock at the kick-off
  std::string informationA;     // the commentary line

  // The crowd sound: which one plays (tilskuer<k>mainlyd), its channel and its volume
  // setting (in 1/90 steps).
  Whole dieSound = 0;
  Family<MaybeChannel, 3> crowdChannel;
  Family<int, 3> myTransform;

  Whole randomInterval = 0;         // the current chance's wait in ms
  Whole inta = 0;                   // its copy, which the chance timer takes
  std::optional<TimerId> myTimer1;  // the chance timer

  Whole spiltotaltilhvem = 0, spiltotalA = 0, spiltotalB = 0;  // the decision steps' differences
  ChanceRanges ranges;
  Whole dieAscorer = 0, dieAmisses = 0;  // the naming dice

  std::optional<Stage::SubscriptionId> showClock;  // the match clock on the frame tick
  Family<std::shared_ptr<ClipRun>, 4> latestClip;  // by OutcomeKind

  // The result screen: its sound fade, the bill flag and the bill's two tick handlers.
  std::optional<TimerId> soundFadeOutTimer;
  Whole stopBill = 0;
  std::optional<Stage::SubscriptionId> dollarBillWhichDirection;
  std::optional<Stage::SubscriptionId> hitTest;
};

}  // namespace dd
