/*
 * Registers a callback on the stage for each row of the screen table, so arriving at a frame runs
 * that row's set-up with this Game.
 */
#include "shell/game.h"

namespace dd {

Game::Game(Services services, ScreenTable screens) : svc(services), screens_(screens) {
  for (const auto& row : screens_.rows) {
    auto setup = row.setup;
    int frame = row.frame;
    svc.stage.registerSetup(frame, [this, setup, frame] { setup(*this, frame); });
  }
}

const ScreenRow* Game::screenRow(int frame) const {
  for (const auto& row : screens_.rows)
    if (row.frame == frame) return &row;
  return nullptr;
}

void Game::start() {
  svc.stage.start();
}

void Game::say(std::string text) {
  // The state is written first because showMessage reads the text back from it.
  state.message = std::move(text);
  showMessage();
}

}  // namespace dd
