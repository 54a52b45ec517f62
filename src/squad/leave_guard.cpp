// The team-and-tactic screen's navigation buttons refuse while a substitution is half done.
#include "shell/game.h"
#include "squad/leaving.h"

namespace dd {

bool holdingAreaGuard(Game& g) {
  if (!g.state.inField.empty()) {
    g.say("Please, remove player from the In-field");
    return false;
  }
  if (!g.state.outField.empty()) {
    g.say("Please, remove player from the Out-field");
    return false;
  }
  return true;
}

}  // namespace dd
