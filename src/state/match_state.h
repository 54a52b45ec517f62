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
#include "state/records.h"

namespace dd {

struct MatchState {
  Whole scorecounterA = 0;          // the club's goals
  Whole scorecounterB = 0;          // the opponent's goals
  std::int32_t score = 0;           // match time in ms (32-bit, like the clock)
  std::string informationA;         // the commentary line
  std::optional<TimerId> myTimer1;  // the chance timer
};

}  // namespace dd
