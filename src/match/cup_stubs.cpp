// Cup screens whose own work is still to come.
#include "match/setups.h"
#include "shell/game.h"
#include "shell/screen_table.h"
#include "shell/setups.h"

namespace dd {
void playcupSetup(Game& g, int frame) { placeholderSetup(g, frame); }
void cupTrophySetup(Game& g, int frame) { placeholderSetup(g, frame); }
void restartRelaySetup(Game& g, int /*frame*/) {
  g.stop();
  g.gotoFrame(kInitialValuesFrame);
}
void GameOverSetup(Game& g, int frame) { placeholderSetup(g, frame); }
void Game::cupDisplaySidenValues() {}
}  // namespace dd
