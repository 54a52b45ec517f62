// Everybody the club has: the players in the 16 slots (an empty slot in either form does not
// count) and in the Out-field and In-field, sorted so that two roll calls compare as multisets.
#pragma once

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "state/game_state.h"

namespace dd::testing {

using Player = std::tuple<Position, std::string, Whole, Whole, Whole, Whole, Whole, Whole>;

inline Player asPlayer(const SquadSlot& x) {
  return {x.position, x.name, x.fitness, x.technique, x.shooting, x.overview, x.mentality, x.total};
}

inline std::vector<Player> rollCall(const GameState& s) {
  std::vector<Player> all;
  for (const SquadSlot& x : s.squad)
    if (x.name != kMarketEmptyName && x.name != kTeamPageEmptyName) all.push_back(asPlayer(x));
  for (const HoldingArea* a : {&s.outField, &s.inField})
    if (!a->empty()) all.push_back(asPlayer(a->player));
  std::sort(all.begin(), all.end());
  return all;
}

}  // namespace dd::testing
