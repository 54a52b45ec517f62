#include "shell/game.h"

#include "shell/screen_table.h"

namespace dd {

Game::Game(Services services) : svc(services) {
  for (const auto& row : kScreenTable) {
    auto setup = row.setup;
    int frame = row.frame;
    svc.stage.registerSetup(frame, [this, setup, frame] { setup(*this, frame); });
  }
}

void Game::start() {
  svc.stage.start();
}

void Game::say(std::string text) {
  s.dyntxterror = std::move(text);
  showMessage();
}

}  // namespace dd
