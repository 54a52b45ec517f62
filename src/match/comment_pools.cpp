// The comment pools: a die picks one text of the pool, the current names, score and amounts
// are spliced in, and the comment goes to `resultComment`.
#include "match/comment_pools.h"

#include <array>

#include "match/comment_texts.h"
#include "shell/draws.h"
#include "shell/game.h"

namespace dd {

namespace {

struct Placeholder {
  std::string_view name;
  std::string (*value)(const GameState&);
};

// The score is always the club's goals first, also when the club lost.
const std::array<Placeholder, 9> kPlaceholders{{
    {"club", [](const GameState& state) { return state.clubName; }},
    {"opponent", [](const GameState& state) { return state.opponent.clubName; }},
    {"score",
     [](const GameState& state) {
       return std::to_string(state.match.clubGoals) + " - " +
              std::to_string(state.match.opponentGoals);
     }},
    {"prize", [](const GameState& state) { return std::to_string(state.bet.prize); }},
    {"stake", [](const GameState& state) { return std::to_string(state.bet.stake); }},
    // An empty slot gives whatever name text its empty form holds.
    {"player1", [](const GameState& state) { return state.squad[1].name; }},
    {"player2", [](const GameState& state) { return state.squad[2].name; }},
    {"player6", [](const GameState& state) { return state.squad[6].name; }},
    {"player11", [](const GameState& state) { return state.squad[11].name; }},
}};

}  // namespace

std::string spliceComment(const GameState& state, std::string_view text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t open = text.find('{', at);
    std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) break;
    out.append(text.substr(at, open - at));
    std::string_view name = text.substr(open + 1, close - open - 1);
    for (const auto& p : kPlaceholders)
      if (p.name == name) out += p.value(state);
    at = close + 1;
  }
  if (at < text.size()) out.append(text.substr(at));
  return out;
}

void drawComment(Game& g, CommentPoolId id) {
  const CommentPool& pool = kCommentPools[static_cast<std::size_t>(id)];
  Whole d = rollDie(g, static_cast<Whole>(pool.texts.size()));
  g.state.resultComment = spliceComment(g.state, pool.texts[static_cast<std::size_t>(d - 1)]);
  // The $$$ pools come first in the table.
  if (id <= CommentPoolId::BetLose) g.show(kResultCommentField, g.state.resultComment);
}

}  // namespace dd
