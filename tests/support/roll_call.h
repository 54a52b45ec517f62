// Everybody the club has: the players in the 16 slots (an empty slot in either form does not
// count) and in the Out-field and In-field, sorted so that two roll calls compare as multisets.
#pragma once

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "state/game_state.h"

namespace dd::testing {

using Player = std::tuple<std::string, std::string, Whole, Whole, Whole, Whole, Whole, Whole>;

inline std::vector<Player> rollCall(const GameState& s) {
  std::vector<Player> all;
  for (const SquadSlot& x : s.spiller)
    if (x.spiller != kMarketEmpty && x.spiller != kTeamPageEmpty)
      all.emplace_back(x.p, x.spiller, x.f, x.t, x.s, x.o, x.m, x.to);
  for (const HoldingArea* a : {&s.ud, &s.ind})
    if (!a->empty()) all.emplace_back(a->p, a->name, a->f, a->t, a->s, a->o, a->m, a->to);
  std::sort(all.begin(), all.end());
  return all;
}

}  // namespace dd::testing
