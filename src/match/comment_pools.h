// The nine comment pools: each draws one text for the last match into `resultComment`.
#pragma once

namespace dd {
class Game;

// $$$ results: each also shows the comment in resultCommentDisplay.
void betWonDisplaySidenValues(Game& g);
void betDrawDisplaySidenValues(Game& g);
void betLoseDisplaySidenValues(Game& g);

// Cup results of the first three rounds: the cup progression shows the comment.
void newsOCwonfunk(Game& g);
void newsKCwonfunk(Game& g);
void newsSCwonfunk(Game& g);
void newsOCdrawfunk(Game& g);
void newsKCdrawfunk(Game& g);
void newsSCdrawfunk(Game& g);
}  // namespace dd
