// A started game with helpers for the club economy's screens: exact draws,
// squad shaping and the end of a match period.
#pragma once

#include <initializer_list>
#include <string>

#include "squad/formation.h"
#include "support/exact_draws.h"
#include "support/game_fixture.h"

namespace dd::testing {

struct EconomyFixture : GameFixture {
  void queue(std::initializer_list<double> draws) {
    for (double u : draws) backend.random.queue(u);
  }
  SquadSlot& slot(int i) { return s().spiller[i]; }
  void emptyMarket(int i) { slot(i) = SquadSlot{}; }
  void emptyTeamPage(int i) { slot(i) = SquadSlot{"-", "-", 0, 0, 0, 0, 0, 0}; }
  // A player of our own, from outside the starting squad, with a given total.
  void signed_(int i, Whole total, std::string name = "Q. Tester") {
    Whole f = total / 5, rest = total - 4 * f;
    slot(i) = SquadSlot{"M", std::move(name), f, f, f, f, rest, total};
  }
  // What the after-match reset leaves behind: a new match period.
  void endMatchPeriod() { game.nulstilVariablerne(); }
  LineTotals recomputed() { return computeLineTotals(s(), *findFormation(s().tactic)); }
  const std::string& message() { return text("dyntxterrorDisplay"); }
  std::string shown(const std::string& field, int k) {
    return text(field + std::to_string(k) + "Display");
  }
};

}  // namespace dd::testing
