#include "shell/help_screens.h"

#include "shell/game.h"
#include "shell/navigation.h"
#include "shell/setups.h"
#include "shell/web_links.h"

namespace dd {

void importantInstructionsSetup(Game& g, int /*frame*/) {
  g.stop();
  // The message line is left alone: it still shows what the home screen said.
  wireNavigationBar(g);
  g.wire("instructionVideo_btn", "instructionVideo", [&g] { instructionVideo(g); });
}

void instructionsSetup(Game& g, int /*frame*/) {
  g.stop();
  g.clearMessage();
  wireNavigationBar(g);
  for (const Question& q : kQuestions) {
    int answer = q.answerFrame;
    g.wire(q.button, q.handler, [&g, answer] { g.gotoFrame(answer); });
  }
}

void answerPageSetup(Game& g, int /*frame*/) {
  g.stop();
  g.clearMessage();
  wireNavigationBar(g);
}

}  // namespace dd
