// A started game standing on the team-and-tactic screen, with helpers to shape the squad.
#pragma once

#include <string>

#include "support/game_fixture.h"

namespace dd::testing {

inline const char* const kHint =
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

  // The slot's button and its row's fields.
  static std::string ud(int i) { return "ud_btn" + std::to_string(i); }
  static std::string ind(int j) { return "ind_btn" + std::to_string(j); }
  std::string shown(const char* column, int i) {
    return text(std::string(column) + std::to_string(i) + "Display");
  }

  SquadSlot& slot(int i) { return s().spiller[i]; }
  void emptyTeamPage(int i) { slot(i) = SquadSlot{"-", "-", 0, 0, 0, 0, 0, 0}; }
  void emptyMarket(int i) { slot(i) = SquadSlot{}; }
  bool selected(int i) { return s().ud_btntxt[i] == "alpha50"; }
  int selectedCount() {
    int n = 0;
    for (int i = 1; i <= 11; ++i) n += selected(i);
    return n;
  }
  double alpha(const std::string& name) { return backend.stage.alpha(name); }
  // A message written earlier, to see that a successful edit keeps it.
  void showEarlierMessage(const std::string& m) { game.say(m); }
};

}  // namespace dd::testing
