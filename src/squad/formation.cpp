#include "squad/formation.h"

#include "shell/game.h"

namespace dd {

const Formation* findFormation(std::string_view name) {
  for (const auto& f : kFormations)
    if (f.name == name) return &f;
  return nullptr;
}

namespace {
Whole lineTotal(const GameState& s, int first, int last, std::string_view letter, Whole bonus) {
  Whole sum = bonus;
  bool wrong = false;
  for (int i = first; i <= last; ++i) {
    sum += s.spiller[i].to;
    // Slot 1 is the keeper's place; an empty slot ("-" or "") is always wrong.
    std::string_view wanted = i == 1 ? "G" : letter;
    if (s.spiller[i].p != wanted) wrong = true;
  }
  return wrong ? sum - kLinePenalty : sum;
}
}  // namespace

LineTotals computeLineTotals(const GameState& s, const Formation& f) {
  int lastDefense = 1 + f.defenders;
  int lastMidfield = lastDefense + f.midfielders;
  LineTotals t;
  t.defenseTotal =
      lineTotal(s, 1, lastDefense, "D", s.camp.trainingcampdefense + s.trainingdefense);
  t.midfieldTotal = lineTotal(s, lastDefense + 1, lastMidfield, "M",
                              s.camp.trainingcampmidfield + s.trainingmidfield);
  t.attackTotal =
      lineTotal(s, lastMidfield + 1, 11, "A", s.camp.trainingcampattack + s.trainingattack);
  t.teamTotal = t.defenseTotal + t.midfieldTotal + t.attackTotal;
  return t;
}

void Game::showLineTotals() {
  show("defenseTotalDisplay", s.totals.defenseTotal);
  show("midfieldTotalDisplay", s.totals.midfieldTotal);
  show("attackTotalDisplay", s.totals.attackTotal);
  show("teamTotalDisplay", s.totals.teamTotal);
}

// An unknown formation matches none of the nine and leaves the totals as they were.
void Game::computeFormation(std::string_view formation) {
  const Formation* f = findFormation(formation);
  if (!f) return;
  s.totals = computeLineTotals(s, *f);
}

void Game::updateTac() {
  computeFormation(s.tactic);
}
void Game::alletaktikker() {
  computeFormation(s.tactic);
}

}  // namespace dd
