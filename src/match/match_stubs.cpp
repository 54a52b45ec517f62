// Match screens and steps whose own work is still to come.
#include "match/leaving.h"
#include "match/setups.h"
#include "shell/game.h"
#include "shell/setups.h"

namespace dd {
// The seven setups from here on pass the game and frame unchanged to placeholderSetup, so none has
// behaviour of its own.
void playdollarSetup(Game& g, int frame) { placeholderSetup(g, frame); }
void resultSetup(Game& g, int frame) { placeholderSetup(g, frame); }
void kickOffSetup(Game& g, int frame) { placeholderSetup(g, frame); }
void chanceSetup(Game& g, int frame) { placeholderSetup(g, frame); }
void tilhvemSetup(Game& g, int frame) { placeholderSetup(g, frame); }
void spillerSetup(Game& g, int frame) { placeholderSetup(g, frame); }
void outcomeSetup(Game& g, int frame) { placeholderSetup(g, frame); }
// Leaves the game untouched, so a caller can run it before changing frames at no cost.
void resultLeavingStep(Game&) {}
// The whole reset is this one call to alletaktikker.
void Game::nulstilVariablerne() { alletaktikker(); }
}  // namespace dd

#include "match/comment_pools.h"

namespace dd {
// These nine functions ignore the game they are given: calling one changes no state and shows no
// text.
void betWonDisplaySidenValues(Game&) {}
void betDrawDisplaySidenValues(Game&) {}
void betLoseDisplaySidenValues(Game&) {}
void newsOCwonfunk(Game&) {}
void newsKCwonfunk(Game&) {}
void newsSCwonfunk(Game&) {}
void newsOCdrawfunk(Game&) {}
void newsKCdrawfunk(Game&) {}
void newsSCdrawfunk(Game&) {}
}  // namespace dd
