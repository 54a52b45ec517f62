// The nine comment pools: each draws one text for the last match into `resultComment`.
#pragma once

#include <string>
#include <string_view>

#include "match/comment_texts.h"

namespace dd {
class Game;
struct GameState;

// A pool text with the current values put in place of its placeholders.
std::string spliceComment(const GameState& state, std::string_view text);

// Draws the pool's comment into `resultComment`. The $$$ pools (the result screen's) also
// show it in resultCommentDisplay; for the cup's, the cup progression shows it.
void drawComment(Game& g, CommentPoolId pool);
}  // namespace dd
