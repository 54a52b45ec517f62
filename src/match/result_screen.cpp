// The result screen: ends the match's timing, shows the score and settles a $$$ bet, or hands
// a cup match to the cup.
#include "match/comment_pools.h"
#include "match/dollar_bill.h"
#include "match/score_board.h"
#include "match/setups.h"
#include "match/sound_fade.h"
#include "shell/game.h"
#include "shell/navigation.h"

namespace dd {

namespace {

void endMatchTiming(Game& g) {
  auto& m = g.s.match;
  g.unsubscribe(m.showClock);
  // The last chance timer has fired already; whatever is left can never lead back in.
  if (m.myTimer1) g.svc.scheduler.destroy(*m.myTimer1);
  m.myTimer1.reset();
}

void settleBet(Game& g) {
  auto& s = g.s;
  Whole a = s.match.scorecounterA, b = s.match.scorecounterB;
  if (a > b) {
    s.performanceMood += 1;
    s.gameMoney += s.bet.wonBet;
    g.say("Congratulations, you won " + std::to_string(s.bet.wonBet) +
          " dollars and have increased your money to " + std::to_string(s.gameMoney) +
          " $$$ in total.");
    drawComment(g, CommentPoolId::BetWon);
  } else if (a == b) {
    g.say("You didn`t win or lose any money this time.");
    drawComment(g, CommentPoolId::BetDraw);
  } else {
    s.performanceMood -= 1;
    s.gameMoney -= s.bet.betMoney;
    g.say("Sorry, you lost " + std::to_string(s.bet.betMoney) +
          " dollars and have decreased your money to " + std::to_string(s.gameMoney) +
          " $$$ in total.");
    drawComment(g, CommentPoolId::BetLose);
  }
  // After the pool: the draw and loss comments read the stake that the reset clears.
  g.nulstilVariablerne();
}

}  // namespace

void resultSetup(Game& g, int /*frame*/) {
  auto& s = g.s;
  g.stop();
  g.svc.ads.showAd();
  startSoundFade(g);
  g.clearMessage();
  wireNavigationBar(g);
  placeBillPictures(g);
  bool cupMatch = !s.cup.whatCupFinal.empty();
  // A cup match shows no $$$ picture, not even for the frame before the first tick.
  if (cupMatch)
    hideBillPictures(g);
  else
    placeBillAtItsStart(g);
  startDollarBill(g);
  endMatchTiming(g);
  showLastMatch(g);
  if (cupMatch) {
    g.cupDisplaySidenValues();
    return;
  }
  settleBet(g);
}

}  // namespace dd
