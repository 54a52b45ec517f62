// The nine comment pools: each draws one text for the last match into `resultComment`.
#pragma once

#include <string>
#include <string_view>

namespace dd {
class Game;
struct GameState;

// A pool text with the current values put in place of its placeholders.
std::string spliceComment(const GameState& s, std::string_view text);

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
