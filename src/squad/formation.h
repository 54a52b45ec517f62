// The club's line totals: the line-up slots of each line of a formation, summed.
#pragma once

#include "state/game_state.h"

namespace dd {

class Game;

inline constexpr Whole kLinePenalty = 400;

// The club's line totals for a formation: each line sums its slots' totals and
// its camp bonus, less the penalty once if any slot lacks the line's letter.
LineTotals computeLineTotals(const GameState& state, Formation formation);

// The club's line totals for the formation in force.
void recomputeLineTotals(Game& g);

}  // namespace dd
