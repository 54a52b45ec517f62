// Drawing the team-and-tactic screen: the squad table, line totals, formation
// and both holding areas, straight from the game state.
#include "shell/game.h"
#include "squad/line_up.h"
#include "squad/squad_rows.h"

namespace dd {

void Game::displayTaktikSiden() {
  for (int i = 1; i <= kLastBenchSlot; ++i) showSquadRow(*this, i);
  showLineTotals();
  show("tacticDisplay", s.tactic);
  showHoldingAreaRows(*this);
}

}  // namespace dd
