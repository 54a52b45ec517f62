// The nine formation buttons: set the formation, recompute its lines, redraw.
#include <array>
#include <string_view>

#include "shell/game.h"
#include "squad/line_up.h"

namespace dd {

namespace {
struct FormationButton {
  std::string_view button;
  std::string_view handler;
  std::string_view tactic;
  void (Game::*computation)();
};

// In the order the set-up wires them.
constexpr std::array<FormationButton, 9> kFormationButtons{{
    {"tactic442", "as3tactic442", "4-4-2", &Game::funk442},
    {"tactic433", "as3tactic433", "4-3-3", &Game::funk433},
    {"tactic541", "as3tactic541", "5-4-1", &Game::funk541},
    {"tactic244", "as3tactic244", "2-4-4", &Game::funk244},
    {"tactic334", "as3tactic334", "3-3-4", &Game::funk334},
    {"tactic451", "as3tactic451", "4-5-1", &Game::funk451},
    {"tactic343", "as3tactic343", "3-4-3", &Game::funk343},
    {"tactic352", "as3tactic352", "3-5-2", &Game::funk352},
    {"tactic235", "as3tactic235", "2-3-5", &Game::funk235},
}};

void chooseFormation(Game& g, const FormationButton& b) {
  g.s.tactic = b.tactic;
  (g.*b.computation)();
  g.displayTaktikSiden();
}
}  // namespace

void wireFormationButtons(Game& g) {
  for (const auto& b : kFormationButtons)
    g.wire(b.button, b.handler, [&g, &b] { chooseFormation(g, b); });
}

}  // namespace dd
