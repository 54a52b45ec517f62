// A started game standing on the team-and-tactic screen, with helpers to shape the squad.
#pragma once

#include <string>

#include "support/game_fixture.h"

namespace dd::testing {

inline const char* const kTeamScreenHint =
    "Please, check-out the instructions, if you don`t know how to switch a players position, or "
    "substitute players.";
inline const char* const kEmptyPosition =
    "This position is empty, please choose a non-empty position";

struct TeamScreenFixture : GameFixture {
  void SetUp() override {
    GameFixture::SetUp();
    enter();
  }
  void enter() { go("teamandtactic"); }

  // The slot's button and the bench slot's.
  static std::string slotButton(int i) { return "ud_btn" + std::to_string(i); }
  static std::string benchButton(int j) { return "ind_btn" + std::to_string(j); }
  bool selected(int i) { return state().selectedSlot == i; }
  double alpha(const std::string& name) { return backend.stage.alpha(name); }
  // A message written earlier, to see that a successful edit keeps it.
  void showEarlierMessage(const std::string& m) { game.say(m); }
};

}  // namespace dd::testing
