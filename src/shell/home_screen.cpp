#include "shell/home_screen.h"

#include "shell/game.h"
#include "shell/home_pictures.h"
#include "shell/navigation.h"
#include "shell/play_time.h"
#include "shell/screen_table.h"
#include "shell/setups.h"
#include "shell/web_links.h"

namespace dd {

void showLineTotals(Game& g) {
  const LineTotals& totals = g.state.totals;
  g.show("defenseTotalDisplay", totals.defenseTotal);
  g.show("midfieldTotalDisplay", totals.midfieldTotal);
  g.show("attackTotalDisplay", totals.attackTotal);
  g.show("teamTotalDisplay", totals.teamTotal);
}

void importantInstructions(Game& g) {
  g.gotoFrame(kImportantInstructionsFrame);
}

void homeSetup(Game& g, int /*frame*/) {
  g.stop();
  g.svc.ads.showAd();
  g.clearMessage();
  g.wire("spanishBTN", "spanishVersion", [&g] { spanishVersion(g); });
  wireNavigationBar(g);
  g.wire("importantInstructions_btn", "importantInstructions", [&g] { importantInstructions(g); });
  showHomePictures(g);

  // The hint shows on the first visit of each game only.
  if (!g.state.firstStartHintShown) {
    g.say(kFirstStartHint);
    g.state.firstStartHintShown = true;
  } else {
    g.clearMessage();
  }

  // Squad changes and a bought camp show here at once.
  g.recomputeLineTotals();

  g.show(kClubNameField, g.state.clubName);
  showLineTotals(g);
  g.show(kFormationField, nameOf(g.state.formation));
  g.show(kStadiumNameField, g.state.stadium.name);
  g.show(kStadiumRatingField, g.state.stadium.rating);
  g.show(kMoneyField, g.state.gameMoney);
  g.showMessage();
  // The clock is read afresh here: after a restart the home screen shows the new game's
  // 00:00:00 at once, not the last game's time until the new clock's first tick.
  showPlayTime(g);
}

}  // namespace dd
