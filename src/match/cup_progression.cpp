// The cup's progression after a cup match, run by the result screen as its last step.
#include "match/after_match_reset.h"
#include "match/comment_pools.h"
#include "match/cup_rounds.h"
#include "match/leaving.h"
#include "shell/game.h"
#include "shell/screen_table.h"

namespace dd {

void advanceCup(Game& g) {
  GameState& state = g.state;
  if (!state.cup.running()) {
    g.log("cupDisplaySidenValues: no cup round is on");
    return;
  }
  const CupRound round = *state.cup.round;
  const CupRoundRules& rules = rulesOf(round);
  const Whole a = state.match.clubGoals;
  const Whole b = state.match.opponentGoals;

  if (b > a) {
    // Lost: the game ends. The cup state stays as it was until the restart.
    resetAfterMatch(g);
    resultLeavingStep(g);
    g.gotoFrame(kGameOverFrame);
    return;
  }

  if (a == b) {
    // A rematch against the same opponent, in every round: the round and its opponent stay,
    // and the reset leaves the opponent. The Final has no comment pool, so it shows none.
    g.say("The " + std::string(nameOf(round)) + " between " + state.clubName + " and " +
          state.opponent.clubName + " ended in a draw, so you need to play a rematch.");
    if (rules.drawPool) drawComment(g, *rules.drawPool);
    resetAfterMatch(g);
    g.show(kResultCommentField, rules.drawPool ? state.resultComment : std::string());
    return;
  }

  if (rules.next) {
    // Won a round before the Final: the next round is due, its opponent drawn at the next visit.
    g.say(std::string(rules.wonMessage));
    drawComment(g, *rules.wonPool);
    g.show(kResultCommentField, state.resultComment);
    state.cup.round = rules.next;
    state.cup.opponentDrawn = false;
    resetAfterMatch(g);
    return;
  }

  // Won the Final: the cup run ends and the $$$ lock with it. No round is kept: the trophy
  // screen shows none and has no bar, and its restart starts a new game.
  state.cup.opponentDrawn = false;
  state.cup.round.reset();
  resetAfterMatch(g);
  resultLeavingStep(g);
  g.gotoFrame(kCupTrophyFrame);
}

}  // namespace dd
