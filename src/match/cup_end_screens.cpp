// The trophy screen, the restart relay and the game-over screen.
#include "match/cup_end_screens.h"

#include "match/score_board.h"
#include "match/setups.h"
#include "shell/game.h"
#include "shell/play_time.h"
#include "shell/screen_table.h"

namespace dd {

void cupTrophySetup(Game& g, int /*frame*/) {
  g.stop();
  // The game is over: its play time stands still on the trophy screen.
  stopPlayTimeClock(g);
  g.clearMessage();
  g.wire("playcup_btn11", "playcup11", [&g] { restartFromTrophy(g); });
  g.say(
      "Wooowww I am impressed. You won the Cup Trophy and deserve the deepest respect as a "
      "manager. Congratulation champ!");
  showLastMatch(g);
}

void gameOverSetup(Game& g, int /*frame*/) {
  g.stop();
  g.clearMessage();
  g.wire("playcup_btn12", "playcup12", [&g] { restartFromGameOver(g); });
  g.say("I can`t believe you lost! Better luck next time.");
  showLastMatch(g);
}

void restartRelaySetup(Game& g, int /*frame*/) {
  g.stop();
  g.gotoFrame(kInitialValuesFrame);
}

void restartFromTrophy(Game& g) {
  g.gotoFrame(kRestartRelayFrame);
}

void restartFromGameOver(Game& g) {
  stopPlayTimeClock(g);
  g.gotoFrame(kInitialValuesFrame);
}

}  // namespace dd
