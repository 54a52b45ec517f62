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
    {"club", [](const GameState& s) { return s.clubName; }},
    {"opponent", [](const GameState& s) { return s.opponent.clubNameopp; }},
    {"score",
     [](const GameState& s) {
       return std::to_string(s.match.scorecounterA) + " - " + std::to_string(s.match.scorecounterB);
     }},
    {"prize", [](const GameState& s) { return std::to_string(s.bet.wonBet); }},
    {"stake", [](const GameState& s) { return std::to_string(s.bet.betMoney); }},
    // An empty slot gives whatever name text its empty form holds.
    {"player1", [](const GameState& s) { return s.spiller[1].spiller; }},
    {"player2", [](const GameState& s) { return s.spiller[2].spiller; }},
    {"player6", [](const GameState& s) { return s.spiller[6].spiller; }},
    {"player11", [](const GameState& s) { return s.spiller[11].spiller; }},
}};

// Indices into kCommentPools.
enum PoolIndex : std::size_t {
  kWon,
  kDraw,
  kLose,
  kOCwon,
  kKCwon,
  kSCwon,
  kOCdraw,
  kKCdraw,
  kSCdraw
};

void makeComment(Game& g, PoolIndex index) {
  const CommentPool& pool = kCommentPools[index];
  Whole d = rollDie(g, static_cast<Whole>(pool.texts.size()));
  g.s.resultComment = spliceComment(g.s, pool.texts[static_cast<std::size_t>(d - 1)]);
}

void makeAndShowComment(Game& g, PoolIndex index) {
  makeComment(g, index);
  g.show("resultCommentDisplay", g.s.resultComment);
}

}  // namespace

std::string spliceComment(const GameState& s, std::string_view text) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t open = text.find('{', at);
    std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) break;
    out.append(text.substr(at, open - at));
    std::string_view name = text.substr(open + 1, close - open - 1);
    for (const auto& p : kPlaceholders)
      if (p.name == name) out += p.value(s);
    at = close + 1;
  }
  if (at < text.size()) out.append(text.substr(at));
  return out;
}

void betWonDisplaySidenValues(Game& g) {
  makeAndShowComment(g, kWon);
}
void betDrawDisplaySidenValues(Game& g) {
  makeAndShowComment(g, kDraw);
}
void betLoseDisplaySidenValues(Game& g) {
  makeAndShowComment(g, kLose);
}
void newsOCwonfunk(Game& g) {
  makeComment(g, kOCwon);
}
void newsKCwonfunk(Game& g) {
  makeComment(g, kKCwon);
}
void newsSCwonfunk(Game& g) {
  makeComment(g, kSCwon);
}
void newsOCdrawfunk(Game& g) {
  makeComment(g, kOCdraw);
}
void newsKCdrawfunk(Game& g) {
  makeComment(g, kKCdraw);
}
void newsSCdrawfunk(Game& g) {
  makeComment(g, kSCdraw);
}

}  // namespace dd
