// A whole game on the headless backend, started and standing on the home screen.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>

#include "game/screens.h"
#include "platform/headless/headless_backend.h"
#include "platform/layout.h"
#include "shell/game.h"
#include "squad/line_up.h"
#include "squad/position_letters.h"

namespace dd {
// A failed comparison shows a position by its letter, a slot as its row on the team sheet.
inline void PrintTo(Position position, std::ostream* out) {
  *out << '"' << positionLetter(position) << '"';
}
inline void PrintTo(const SquadSlot& s, std::ostream* out) {
  *out << '{' << '"' << positionLetter(s.position) << "\" \"" << s.name << "\" " << s.fitness << ' '
       << s.technique << ' ' << s.shooting << ' ' << s.overview << ' ' << s.mentality << ' '
       << s.total << '}';
}
}  // namespace dd

namespace dd::testing {

// The stage layout, read once for the whole test run.
const Layout& stageLayout();

class GameFixture : public ::testing::Test {
 protected:
  GameFixture() : backend(stageLayout()), game(backend.services(), kScreenTable) {}
  void SetUp() override { game.start(); }

  // Presses a button the current screen places; fails the test otherwise.
  void press(const std::string& name) {
    ASSERT_TRUE(backend.stage.places(name)) << name << " is not on frame " << backend.stage.frame();
    backend.stage.press(name);
  }
  void go(std::string_view label) { backend.stage.gotoLabel(label); }
  void wait(std::uint64_t ms) { backend.advance(ms); }
  const std::string& text(std::string_view name) const { return backend.stage.text(name); }
  int frame() const { return backend.stage.frame(); }
  const std::string& label() const { return backend.stage.label(); }
  GameState& state() { return game.state; }

  // The random draws the game takes next, in order.
  void queue(std::initializer_list<double> draws) {
    for (double u : draws) backend.random.queue(u);
  }
  // Squad slot i, and the two forms of an empty one.
  SquadSlot& slot(int i) { return state().squad[i]; }
  void emptyTeamPage(int i) { slot(i) = teamPageEmptySlot(); }
  void emptyMarket(int i) { slot(i) = SquadSlot{}; }
  const std::string& message() const { return text("dyntxterrorDisplay"); }
  // Field k of a numbered column ("p", "buyprice" ...): "<column><k>Display".
  const std::string& shown(std::string_view column, int k) const {
    return text(std::string(column) + std::to_string(k) + "Display");
  }

  headless::Backend backend;
  Game game;
};

}  // namespace dd::testing
