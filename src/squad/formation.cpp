#include "squad/formation.h"

#include "shell/game.h"

namespace dd {

const Formation* findFormation(std::string_view name) {
  for (const auto& formation : kFormations)
    if (formation.name == name) return &formation;
  return nullptr;
}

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

LineTotals computeLineTotals(const GameState& state, const Formation& formation) {
  int lastDefense = 1 + formation.defenders;
  int lastMidfield = lastDefense + formation.midfielders;
  const CampBonus& bonus = state.campBonus;
  LineTotals totals;
  totals.defenseTotal = lineTotal(state, 1, lastDefense, Position::Defender, bonus.defense);
  totals.midfieldTotal =
      lineTotal(state, lastDefense + 1, lastMidfield, Position::Midfielder, bonus.midfield);
  totals.attackTotal = lineTotal(state, lastMidfield + 1, 11, Position::Attacker, bonus.attack);
  totals.teamTotal = totals.defenseTotal + totals.midfieldTotal + totals.attackTotal;
  return totals;
}

// An unknown formation matches none of the nine and leaves the totals as they were.
void computeLineTotalsFor(Game& g, std::string_view formationName) {
  const Formation* formation = findFormation(formationName);
  if (!formation) return;
  g.state.totals = computeLineTotals(g.state, *formation);
}

void recomputeLineTotals(Game& g) {
  computeLineTotalsFor(g, g.state.formation);
}

}  // namespace dd
