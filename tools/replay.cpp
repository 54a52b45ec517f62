// dugout-replay: runs the real game on the headless backend from a script on
// standard input (the commands are listed in replay_script.h).
//
// A malformed script is refused as a whole; errors name the line and exit with status 2.
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/headless/headless_backend.h"
#include "platform/layout.h"
#include "replay_script.h"
#include "shell/game.h"

int main() {
  try {
    auto commands = dd::replay::parse(std::cin);
    dd::Layout layout = dd::loadLayout(std::string(DUGOUT_ASSETS_DIR) + "/stage.json");
    dd::headless::Backend backend(layout);
    dd::Game game(backend.services());
    dd::replay::run(commands, backend, game, std::cout);
  } catch (const dd::replay::ScriptError& e) {
    std::cout.flush();
    std::fprintf(stderr, "line %d: %s\n", e.line, e.what.c_str());
    return 2;
  } catch (const dd::LayoutError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 2;
  }
  return 0;
}
