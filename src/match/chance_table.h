// The range table of the decision steps: a line difference turned into the club's and the
// opponent's share of the scale 1 to 230.
#pragma once

#include "state/match_state.h"

namespace dd {

inline constexpr Whole kChanceScale = 230;

struct ChanceSplit {
  ChanceRange club;
  ChanceRange opponent;
};

// d is a line total of the club minus one of the opponent.
ChanceSplit chanceSplit(Whole d);

}  // namespace dd
