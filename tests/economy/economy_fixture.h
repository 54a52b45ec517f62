// A started game with helpers for the club economy's screens: exact draws,
// squad shaping and the end of a match period.
#pragma once

#include <string>

#include "match/after_match_reset.h"
#include "squad/formation.h"
#include "support/exact_draws.h"
#include "support/game_fixture.h"

namespace dd::testing {

struct EconomyFixture : GameFixture {
  // A player of our own, from outside the starting squad, with a given total.
  void signed_(int i, Whole total, std::string name = "Q. Tester") {
    Whole skill = total / 5, rest = total - 4 * skill;
    slot(i) =
        SquadSlot{Position::Midfielder, std::move(name), skill, skill, skill, skill, rest, total};
  }
  // What the after-match reset leaves behind: a new match period.
  void endMatchPeriod() { resetAfterMatch(game); }
  LineTotals recomputed() { return computeLineTotals(state(), state().formation); }
};

}  // namespace dd::testing
