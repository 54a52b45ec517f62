// The nine formations: which line-up slots form each line.
#pragma once

#include <array>
#include <string_view>

#include "state/game_state.h"

namespace dd {

class Game;

struct Formation {
  std::string_view name;  // "4-4-2" ...
  int defenders, midfielders, attackers;
};

// In the order of the formation buttons.
inline constexpr std::array<Formation, 9> kFormations{{
    {"4-4-2", 4, 4, 2},
    {"4-3-3", 4, 3, 3},
    {"5-4-1", 5, 4, 1},
    {"2-4-4", 2, 4, 4},
    {"3-3-4", 3, 3, 4},
    {"4-5-1", 4, 5, 1},
    {"3-4-3", 3, 4, 3},
    {"3-5-2", 3, 5, 2},
    {"2-3-5", 2, 3, 5},
}};

inline constexpr Whole kLinePenalty = 400;

const Formation* findFormation(std::string_view name);

// The club's line totals for a formation: each line sums its slots' totals and
// its camp bonus, less the penalty once if any slot lacks the line's letter.
LineTotals computeLineTotals(const GameState& state, const Formation& formation);

// The club's line totals for the formation named (one of kFormations), or for the one in force.
void computeLineTotalsFor(Game& g, std::string_view formationName);
void recomputeLineTotals(Game& g);

}  // namespace dd
