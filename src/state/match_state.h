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

// A range of numbers on the chance scale 1 to 230.
struct ChanceRange {
  Whole first = 1, last = 1;
  bool contains(Whole r) const { return r >= first && r <= last; }
  Whole size() const { return last - first + 1; }
};

// The ranges the three decision steps draw against. Each step writes its own before
// its draw, so the start value is never used.
struct ChanceRanges {
  ChanceRange clubChance, opponentChance;  // which side gets the chance
  ChanceRange clubScores;                  // the club's attack against the defense
  ChanceRange clubDefends;                 // the opponent's attack held
};

struct ClipRun;  // a goal or miss clip in play (match/clips.h)

// The four kinds of outcome, each with a clip of its own.
enum class OutcomeKind { ClubScores = 1, OpponentScores = 2, ClubMisses = 3, OpponentMisses = 4 };

// A crowd sound's volume in whole steps of 1/90, so the fade's tick count is exact.
inline constexpr int kVolumeSteps = 90;

struct MatchState {
  Whole clubGoals = 0;
  Whole opponentGoals = 0;
  std::int32_t matchTimeMs = 0;  // 32-bit, like the clock
  std::int32_t kickOffTime = 0;  // the clock at the kick-off
  std::string commentary;

  // The crowd sound: which of the three plays (1 to 3), its channel and its volume
  // in 1/90 steps.
  Whole crowdSound = 0;
  Family<MaybeChannel, 3> crowdChannel;
  Family<int, 3> crowdVolume;

  Whole chanceWaitMs = 0;
  std::optional<TimerId> chanceTimer;

  // The decision steps' line differences: club minus opponent.
  Whole midfieldDifference = 0, attackDifference = 0, defenseDifference = 0;
  ChanceRanges ranges;

  std::optional<Stage::SubscriptionId> clockTick;  // the match clock on the frame tick
  Family<std::shared_ptr<ClipRun>, 4> latestClip;  // by OutcomeKind

  // The result screen: its sound fade, and the dollar bill's move and its stop test on the
  // frame tick.
  std::optional<TimerId> soundFadeTimer;
  bool billMoving = false;
  std::optional<Stage::SubscriptionId> billMoveTick;
  std::optional<Stage::SubscriptionId> billStopTick;
};

}  // namespace dd
