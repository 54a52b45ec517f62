// A started game with helpers to script the match's draws and reach its steps.
#pragma once

#include "support/exact_draws.h"
#include "support/game_fixture.h"

namespace dd::testing {

class MatchFixture : public GameFixture {
 protected:
  std::size_t unusedDraws() const { return backend.random.queued(); }

  void setOpponent(Whole defense, Whole midfield, Whole attack) {
    state().opponent =
        Opponent{"Testers FC", LineTotals{defense, midfield, attack, defense + midfield + attack}};
  }
  void setClub(Whole defense, Whole midfield, Whole attack) {
    state().totals = LineTotals{defense, midfield, attack, defense + midfield + attack};
  }
  // No chance timer pending, as while a clip plays: a step reached by hand runs alone.
  void dropChanceTimer() {
    if (state().match.chanceTimer) backend.scheduler.destroy(*state().match.chanceTimer);
    state().match.chanceTimer.reset();
  }
  // The kick-off, for its match clock (frame ticks on a 40 ms beat), without its first chance.
  void kickOffWithoutChance() {
    game.gotoFrame(kKickOffFrame);
    dropChanceTimer();
    backend.take();
  }
  // Runs frames until the clip on stage has handed back (or `ms` have passed).
  void runUntilLabel(std::string_view where, std::uint64_t ms = 60000) {
    for (std::uint64_t t = 0; t < ms && label() != where; t += 10) wait(10);
  }
  // The $$$ screen with a stake of `stake` dollars stepped up from 0.
  void openDollarScreenWithStake(Whole stake) {
    go("playdollar");
    for (Whole st = 0; st < stake; st += 100) press("playDollarPilOp_btn");
  }
};

}  // namespace dd::testing
