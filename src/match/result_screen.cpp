// The result screen: ends the match's timing, shows the score and settles a $$$ bet, or hands
// a cup match to the cup.
#include "match/after_match_reset.h"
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
  auto& match = g.state.match;
  g.unsubscribe(match.clockTick);
  // The last chance timer has fired already; whatever is left can never lead back in.
  if (match.chanceTimer) g.svc.scheduler.destroy(*match.chanceTimer);
  match.chanceTimer.reset();
}

void settleBet(Game& g) {
  GameState& state = g.state;
  Whole a = state.match.clubGoals, b = state.match.opponentGoals;
  if (a > b) {
    state.performanceMood += 1;
    state.gameMoney += state.bet.prize;
    g.say("Congratulations, you won " + std::to_string(state.bet.prize) +
          " dollars and have increased your money to " + std::to_string(state.gameMoney) +
          " $$$ in total.");
    drawComment(g, CommentPoolId::BetWon);
  } else if (a == b) {
    g.say("You didn`t win or lose any money this time.");
    drawComment(g, CommentPoolId::BetDraw);
  } else {
    state.performanceMood -= 1;
    state.gameMoney -= state.bet.stake;
    g.say("Sorry, you lost " + std::to_string(state.bet.stake) +
          " dollars and have decreased your money to " + std::to_string(state.gameMoney) +
          " $$$ in total.");
    drawComment(g, CommentPoolId::BetLose);
  }
  // After the pool: the draw and loss comments read the stake that the reset clears.
  resetAfterMatch(g);
}

}  // namespace

void resultSetup(Game& g, int /*frame*/) {
  GameState& state = g.state;
  g.stop();
  g.svc.ads.showAd();
  startSoundFade(g);
  g.clearMessage();
  wireNavigationBar(g);
  placeBillPictures(g);
  bool cupMatch = state.cup.running();
  // A cup match shows no $$$ picture, not even for the frame before the first tick.
  if (cupMatch)
    hideBillPictures(g);
  else
    placeBillAtItsStart(g);
  startDollarBill(g);
  endMatchTiming(g);
  showLastMatch(g);
  if (cupMatch) {
    advanceCup(g);
    return;
  }
  settleBet(g);
}

}  // namespace dd
