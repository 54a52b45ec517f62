// dugout-replay: runs the real game on the headless backend from a script on
// standard input (the commands are listed in replay_script.h).
//
// A malformed script is refused as a whole; errors name the line and exit with status 2.
#include "replay_script.h"

int main() {
  return dd::replay::playScript(DUGOUT_ASSETS_DIR,
                                [](const dd::Layout&, dd::Backend&) { return 0; });
}
