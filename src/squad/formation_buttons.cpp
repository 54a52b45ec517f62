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
  Formation formation;
  // Pictures that are opaque only while this formation is in force: a frame
  // round the button, and bands beside the line-up rows that group them into
  // the formation's lines.
  std::string_view chosenFrame;
  std::string_view lineBands;
};

// In the order the set-up wires them.
constexpr std::array<FormationButton, 9> kFormationButtons{{
    {"tactic442", "as3tactic442", Formation::FourFourTwo, "tactic442_mc", "lines442_mc"},
    {"tactic433", "as3tactic433", Formation::FourThreeThree, "tactic433_mc", "lines433_mc"},
    {"tactic541", "as3tactic541", Formation::FiveFourOne, "tactic541_mc", "lines541_mc"},
    {"tactic244", "as3tactic244", Formation::TwoFourFour, "tactic244_mc", "lines244_mc"},
    {"tactic334", "as3tactic334", Formation::ThreeThreeFour, "tactic334_mc", "lines334_mc"},
    {"tactic451", "as3tactic451", Formation::FourFiveOne, "tactic451_mc", "lines451_mc"},
    {"tactic343", "as3tactic343", Formation::ThreeFourThree, "tactic343_mc", "lines343_mc"},
    {"tactic352", "as3tactic352", Formation::ThreeFiveTwo, "tactic352_mc", "lines352_mc"},
    {"tactic235", "as3tactic235", Formation::TwoThreeFive, "tactic235_mc", "lines235_mc"},
}};

void chooseFormation(Game& g, const FormationButton& b) {
  g.state.formation = b.formation;
  recomputeLineTotals(g);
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
