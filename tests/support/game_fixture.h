// A whole game on the headless backend, started and standing on the home screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/screens.h"
#include "platform/headless/headless_backend.h"
#include "platform/layout.h"
#include "shell/game.h"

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
  GameState& s() { return game.s; }

  headless::Backend backend;
  Game game;
};

}  // namespace dd::testing
