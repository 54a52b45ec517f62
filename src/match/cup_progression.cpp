// The cup's progression after a cup match, run by the result screen as its last step.
#include "match/comment_pools.h"
#include "match/cup_rounds.h"
#include "match/leaving.h"
#include "shell/game.h"

namespace dd {

void Game::cupDisplaySidenValues() {
  const CupRound* round = cupRound(s.cup.whatCupFinal);
  if (!round) {
    log("cupDisplaySidenValues: no cup round is on");
    return;
  }
  const Whole a = s.match.scorecounterA;
  const Whole b = s.match.scorecounterB;

  if (b > a) {
    // Lost: the game ends. The cup state stays as it was until the restart.
    nulstilVariablerne();
    resultLeavingStep(*this);
    gotoLabel("GameOver");
    return;
  }

  if (a == b) {
    // A rematch against the same opponent, in every round: the round and playCupUpdate stay,
    // and the reset leaves the opponent. The Final has no comment pool, so it shows none.
    say("The " + std::string(round->name) + " between " + s.clubName + " and " +
        s.opponent.clubNameopp + " ended in a draw, so you need to play a rematch.");
    if (round->drawPool) drawComment(*this, *round->drawPool);
    nulstilVariablerne();
    show("resultCommentDisplay", round->drawPool ? s.resultComment : std::string());
    return;
  }

  if (!round->next.empty()) {
    // Won a round before the Final: the next round is due, its opponent drawn at the next visit.
    say(std::string(round->wonMessage));
    drawComment(*this, *round->wonPool);
    show("resultCommentDisplay", s.resultComment);
    s.cup.whatCupFinal = std::string(round->next);
    s.cup.playCupUpdate = 0;
    nulstilVariablerne();
    return;
  }

  // Won the Final.
  s.cup.playCupUpdate = 0;
  s.cup.CupEriGang = 0;
  nulstilVariablerne();
  resultLeavingStep(*this);
  gotoLabel("cupTrophy");
}

}  // namespace dd
