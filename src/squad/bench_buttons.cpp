// The bench buttons: a bench player into the In-field.
#include "shell/game.h"
#include "shell/numbered.h"
#include "squad/line_up.h"

namespace dd {

namespace {
void tapBenchSlot(Game& g, int j) {
  SquadSlot& slot = g.state.squad[j];
  if (g.state.inField.empty() && !emptyOnTeamPage(slot)) {
    // Bench slots count in no line total: nothing to recompute.
    g.state.inField.player = slot;
    slot = teamPageEmptySlot();
  } else if (!emptyOnTeamPage(slot)) {
    g.say("There is already a player inside the In-field");
  } else {
    g.say(kEmptyPositionMessage);
  }
  drawTeamSheet(g);
}
}  // namespace

void wireBenchButtons(Game& g) {
  for (int j = kFirstBenchSlot; j <= kLastBenchSlot; ++j)
    g.wire(numbered("ind_btn", j), numbered("as3indbtn", j), [&g, j] { tapBenchSlot(g, j); });
}

}  // namespace dd
