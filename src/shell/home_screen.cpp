#include "shell/home_screen.h"

#include "shell/game.h"
#include "shell/home_pictures.h"
#include "shell/navigation.h"
#include "shell/play_time.h"
#include "shell/screen_table.h"
#include "shell/setups.h"
#include "shell/web_links.h"

namespace dd {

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
  if (g.s.startMessage == 0) {
    g.say(kFirstStartHint);
    g.s.startMessage = 1;
  } else {
    g.clearMessage();
  }

  // Squad changes and a bought camp show here at once.
  g.updateTac();

  g.show("clubNameDisplay", g.s.clubName);
  g.showLineTotals();
  g.show("tacticDisplay", g.s.tactic);
  g.show("stadionNameDisplay", g.s.stadion.stadionName);
  g.show("stadionRatingDisplay", g.s.stadion.stadionRating);
  g.show("gameMoneyDisplay", g.s.gameMoney);
  g.showMessage();
  // The clock is read afresh here: after a restart the home screen shows the new game's
  // 00:00:00 at once, not the last game's time until the new clock's first tick.
  updateTime(g);
}

}  // namespace dd
