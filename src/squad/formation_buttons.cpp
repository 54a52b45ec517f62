// The nine formation buttons: set the formation, recompute its lines, redraw.
#include <array>
#include <string_view>

#include "shell/game.h"
#include "squad/formation.h"
#include "squad/line_up.h"

namespace dd {

namespace {
struct FormationButton {
  std::string_view button;
  std::string_view handler;
  std::string_view formation;
  // Pictures that are opaque only while this formation is in force: a frame
  // round the button, and bands beside the line-up rows that group them into
  // the formation's lines.
  std::string_view chosenFrame;
  std::string_view lineBands;
};

// In the order the set-up wires them.
constexpr std::array<FormationButton, 9> kFormationButtons{{
    {"tactic442", "as3tactic442", "4-4-2", "tactic442_mc", "lines442_mc"},
    {"tactic433", "as3tactic433", "4-3-3", "tactic433_mc", "lines433_mc"},
    {"tactic541", "as3tactic541", "5-4-1", "tactic541_mc", "lines541_mc"},
    {"tactic244", "as3tactic244", "2-4-4", "tactic244_mc", "lines244_mc"},
    {"tactic334", "as3tactic334", "3-3-4", "tactic334_mc", "lines334_mc"},
    {"tactic451", "as3tactic451", "4-5-1", "tactic451_mc", "lines451_mc"},
    {"tactic343", "as3tactic343", "3-4-3", "tactic343_mc", "lines343_mc"},
    {"tactic352", "as3tactic352", "3-5-2", "tactic352_mc", "lines352_mc"},
    {"tactic235", "as3tactic235", "2-3-5", "tactic235_mc", "lines235_mc"},
}};

void chooseFormation(Game& g, const FormationButton& b) {
  g.state.formation = b.formation;
  computeLineTotalsFor(g, b.formation);
  drawTeamSheet(g);
  showChosenFormation(g);
}
}  // namespace

void wireFormationButtons(Game& g) {
  for (const auto& b : kFormationButtons)
    g.wire(b.button, b.handler, [&g, &b] { chooseFormation(g, b); });
}

void showChosenFormation(Game& g) {
  for (const auto& b : kFormationButtons) {
    double alpha = g.state.formation == b.formation ? 1.0 : 0.0;
    g.setAlpha(b.chosenFrame, alpha);
    g.setAlpha(b.lineBands, alpha);
  }
}

}  // namespace dd
