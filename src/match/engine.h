// What the match engine's two files, the match steps and the outcome steps, share with each
// other and with the tests.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/match_state.h"

namespace dd {

class Game;
struct ClipClassInfo;

// An outcome step: the three clips it picks from, the clip taken when no pick hits, and
// whose goal it is.
struct OutcomeStep {
  OutcomeKind kind;
  int frame;
  std::array<std::string_view, 3> clips;
  int fallback;  // index into clips
};
const OutcomeStep& outcomeStepOf(OutcomeKind kind);

// The clip choice: up to three fresh picks, then the fallback.
const ClipClassInfo& chooseClip(Game& g, const OutcomeStep& step);

// The line-up slot that the naming die (0 to 115) names.
int namedSlot(Whole die);

// The match clock on every frame tick: elapsed seconds 00 to 59 in `timeDisplay`.
// The match clock's field, looked up once a match, and the seconds it shows: the
// field is written when they change, not on each of the 25 ticks of a second.
struct MatchClock {
  Stage::InstanceRef field;
  Whole shown = -1;
  // The elapsed times [from, to) of the second that `shown` stands for: within it
  // the tick needs no division.
  Whole from = 0, to = 0;
};
void showClock(Game& g, MatchClock& clock);

// Writes the commentary line and shows it.
void showCommentary(Game& g, std::string line);

}  // namespace dd
