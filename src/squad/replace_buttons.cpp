// The two replace buttons: a holding area's player into the first empty slot
// of his range (In-field to the line-up, Out-field to the bench).
#include <array>
#include <string_view>

#include "shell/game.h"
#include "squad/formation.h"
#include "squad/line_up.h"

namespace dd {

namespace {
struct ReplaceButton {
  std::string_view button;
  std::string_view handler;
  HoldingArea GameState::*area;
  int first, last;  // the range of slots the player may go into
  const char* emptyAreaMessage;
  bool countsInLineTotals;
};

constexpr std::array<ReplaceButton, 2> kReplaceButtons{{
    {"replacein_btn", "as3replaceinbtn", &GameState::inField, kFirstLineUpSlot, kLastLineUpSlot,
     "Please, place a player inside the In-field", true},
    {"replaceout_btn", "as3replaceoutbtn", &GameState::outField, kFirstBenchSlot, kLastBenchSlot,
     "Please, place a player inside the Out-field", false},
}};

int firstEmptySlot(const Game& g, int first, int last) {
  for (int j = first; j <= last; ++j)
    if (emptyOnTeamPage(g.state.squad[j])) return j;
  return 0;
}

void replace(Game& g, const ReplaceButton& b) {
  HoldingArea& area = g.state.*b.area;
  int e = firstEmptySlot(g, b.first, b.last);
  if (e == 0) {
    g.say("There is no room for " + area.player.name);
  } else if (area.empty()) {
    g.say(b.emptyAreaMessage);
  } else {
    g.state.squad[e] = area.player;
    area = HoldingArea{};
    if (b.countsInLineTotals) recomputeLineTotals(g);
  }
  drawTeamSheet(g);
}
}  // namespace

void wireReplaceButtons(Game& g) {
  for (const auto& b : kReplaceButtons) g.wire(b.button, b.handler, [&g, &b] { replace(g, b); });
}

}  // namespace dd
