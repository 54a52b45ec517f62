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

// Slots the market left behind ("" as position or name) take the form the
// screen's editing tests for. Not redrawn here: they show blank until the next redraw.
void bringEmptySlotsToTeamPageForm(Game& g) {
  for (auto& slot : g.s.spiller)
    if (slot.p.empty() || slot.spiller.empty()) slot = teamPageEmptySlot();
}
}  // namespace

void teamandtacticSetup(Game& g, int /*frame*/) {
  g.stop();
  g.clearMessage();
  wireNavigationBar(g);
  g.say(kInstructionHint);
  g.displayTaktikSiden();
  wireFormationButtons(g);
  // The screen cannot be left while a holding area holds a player, so both are
  // empty here; blanking a held player's name would lose him without a word.
  assert(g.s.ud.empty() && g.s.ind.empty() && "entered the team screen with a held player");
  g.s.ud.name = "";
  g.s.ind.name = "";
  wireLineUpSlotButtons(g);
  wireBenchButtons(g);
  wireReplaceButtons(g);
  // The stage keeps a button's opacity across screens and restarts; the mark is what counts.
  showSelectionMarks(g);
  bringEmptySlotsToTeamPageForm(g);
}

}  // namespace dd
