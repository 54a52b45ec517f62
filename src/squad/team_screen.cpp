// The set-up of the team-and-tactic screen, run on every entry.
#include <cassert>

#include "shell/game.h"
#include "shell/navigation.h"
#include "squad/line_up.h"
#include "squad/setups.h"

namespace dd {

namespace {
constexpr const char* kInstructionHint =
    "Please, check-out the instructions, if you don`t know how to switch a players position, or "
    "substitute players.";

// Both holding areas' names are "" on every entry: the screen cannot be left
// while one holds a player. Blanking them would change nothing on such an entry
// and delete a held player without a word on any other, so the set-up checks
// instead: a road onto the screen with a held player is a programming error,
// and a release build keeps the player, whom the guard then keeps on the screen.
void expectEmptyHoldingAreas(const Game& g) {
  assert(g.state.outField.empty() && g.state.inField.empty() &&
         "entered the team screen with a held player");
  (void)g;
}

// Slots the market left behind (its form as position, or "" as name) take the form the
// screen's editing tests for. Not redrawn here: they show blank until the next redraw.
void bringEmptySlotsToTeamPageForm(Game& g) {
  for (auto& slot : g.state.squad)
    if (slot.position == Position::MarketEmpty || slot.name.empty()) slot = teamPageEmptySlot();
}
}  // namespace

void teamSheetSetup(Game& g, int /*frame*/) {
  g.stop();
  g.clearMessage();
  wireNavigationBar(g);
  g.say(kInstructionHint);
  drawTeamSheet(g);
  wireFormationButtons(g);
  expectEmptyHoldingAreas(g);
  wireLineUpSlotButtons(g);
  wireBenchButtons(g);
  wireReplaceButtons(g);
  // The stage keeps a button's look across screens and restarts; what counts is
  // the state, so the look is made to match it: a slot that looks selected is selected.
  showSelectionMarks(g);
  showChosenFormation(g);
  bringEmptySlotsToTeamPageForm(g);
}

}  // namespace dd
