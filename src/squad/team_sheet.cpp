// Drawing the team-and-tactic screen: the squad table, line totals, formation
// and both holding areas, straight from the game state.
#include "shell/game.h"
#include "shell/home_screen.h"
#include "squad/line_up.h"
#include "squad/squad_rows.h"

namespace dd {

void drawTeamSheet(Game& g) {
  for (int i = 1; i <= kLastBenchSlot; ++i) showSquadRow(g, i);
  showLineTotals(g);
  g.show(kFormationField, nameOf(g.state.formation));
  showHoldingAreaRows(g);
}

}  // namespace dd
