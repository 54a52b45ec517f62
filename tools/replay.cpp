// dugout-replay: runs the real game on the headless backend from a script on
// standard input (`dugout-replay --help` lists the commands, kept in replay_script.h).
//
// A malformed script is refused as a whole; errors name the line and exit with status 2.
#include <cstdio>
#include <cstring>

#include "replay_script.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    const bool asked = argc == 2 && std::strcmp(argv[1], "--help") == 0;
    std::fprintf(asked ? stdout : stderr, "usage: dugout-replay < SCRIPT\n\n%s",
                 dd::replay::kUsage);
    return asked ? 0 : 2;
  }
  return dd::replay::playScript(DUGOUT_ASSETS_DIR,
                                [](const dd::Layout&, dd::Backend&) { return 0; });
}
