/*
 * The formation's counts cut slots 1 to 11 into three consecutive runs, one helper sums each run,
 * and the result is either returned or stored in the game state.
 */
#include "squad/formation.h"

#include "shell/game.h"

namespace dd {

namespace {
Whole lineTotal(const GameState& state, int first, int last, Position linePosition, Whole bonus) {
  Whole sum = bonus;
  bool wrong = false;
  for (int i = first; i <= last; ++i) {
    sum += state.squad[i].total;
    // Slot 1 is the keeper's place; an empty slot (either form) is always wrong.
    Position wanted = i == 1 ? Position::Keeper : linePosition;
    if (state.squad[i].position != wanted) wrong = true;
  }
  return wrong ? sum - kLinePenalty : sum;
}
}  // namespace

LineTotals computeLineTotals(const GameState& state, Formation formation) {
  const FormationLines& lines = linesOf(formation);
  // The keeper's slot belongs to the defence line, hence the extra 1: in 3-5-2, lastDefense is 4
  // and lastMidfield is 9, leaving slots 10 and 11 to attack.
  int lastDefense = 1 + lines.defenders;
  int lastMidfield = lastDefense + lines.midfielders;
  const CampBonus& bonus = state.campBonus;
  LineTotals totals;
  totals.defenseTotal = lineTotal(state, 1, lastDefense, Position::Defender, bonus.defense);
  totals.midfieldTotal =
      lineTotal(state, lastDefense + 1, lastMidfield, Position::Midfielder, bonus.midfield);
  // The fixed end at 11 holds because each formation's three counts add up to ten.
  totals.attackTotal = lineTotal(state, lastMidfield + 1, 11, Position::Attacker, bonus.attack);
  totals.teamTotal = totals.defenseTotal + totals.midfieldTotal + totals.attackTotal;
  return totals;
}

void recomputeLineTotals(Game& g) {
  g.state.totals = computeLineTotals(g.state, g.state.formation);
}

}  // namespace dd
