#include "shell/web_links.h"

#include "platform/settings.h"
#include "shell/game.h"

namespace dd {

// Nothing comes back from the browser: the screen stays as it is either way.
void spanishVersion(Game& g) {
  g.svc.browser.open(settings::kSpanishEditionUrl);
}

void instructionVideo(Game& g) {
  g.svc.browser.open(settings::kInstructionVideoUrl);
}

}  // namespace dd
