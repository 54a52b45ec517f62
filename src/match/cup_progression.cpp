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
  const CupRound* round = cupRound(state.cup.roundName);
  if (!round) {
    g.log("cupDisplaySidenValues: no cup round is on");
    return;
  }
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
    g.say("The " + std::string(round->name) + " between " + state.clubName + " and " +
          state.opponent.clubName + " ended in a draw, so you need to play a rematch.");
    if (round->drawPool) drawComment(g, *round->drawPool);
    resetAfterMatch(g);
    g.show(kResultCommentField, round->drawPool ? state.resultComment : std::string());
    return;
  }

  if (!round->next.empty()) {
    // Won a round before the Final: the next round is due, its opponent drawn at the next visit.
    g.say(std::string(round->wonMessage));
    drawComment(g, *round->wonPool);
    g.show(kResultCommentField, state.resultComment);
    state.cup.roundName = std::string(round->next);
    state.cup.opponentDrawn = false;
    resetAfterMatch(g);
    return;
  }

  // Won the Final.
  state.cup.opponentDrawn = false;
  state.cup.running = false;
  resetAfterMatch(g);
  resultLeavingStep(g);
  g.gotoFrame(kCupTrophyFrame);
}

}  // namespace dd
