// Comment pools, until their texts are written.
#include "match/comment_pools.h"

#include "shell/game.h"

namespace dd {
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
