// Team-and-tactic work still to come.
#include "shell/game.h"
#include "shell/setups.h"
#include "squad/leaving.h"
#include "squad/setups.h"

namespace dd {
void teamandtacticSetup(Game& g, int frame) { placeholderSetup(g, frame); }
bool holdingAreaGuard(Game&) { return true; }
void Game::displayTaktikSiden() {}
}  // namespace dd
