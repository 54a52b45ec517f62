// The line-up slot tap, one operation for slots 1 to 11: select a slot, swap it
// with another, or take its player out to the Out-field.
#include <optional>
#include <string_view>
#include <utility>

#include "shell/game.h"
#include "shell/numbered.h"
#include "squad/formation.h"
#include "squad/line_up.h"

namespace dd {

namespace {
constexpr double kSelectedAlpha = 0.5;
constexpr std::string_view kSlotButton = "ud_btn";

void setSelected(Game& g, int slot, bool selected) {
  std::optional<int>& chosen = g.state.selectedSlot;
  if (selected)
    chosen = slot;
  else if (chosen == slot)
    chosen.reset();
  g.setAlpha(numbered(kSlotButton, slot), selected ? kSelectedAlpha : 1.0);
}

// All eight fields change places.
void swapSlots(Game& g, int i, int k) {
  // Slot 2 traces its name when the keeper's place is swapped into it.
  bool trace = i == 2 && k == 1;
  if (trace) g.log(g.state.squad[2].name);
  std::swap(g.state.squad[i], g.state.squad[k]);
  if (trace) g.log(g.state.squad[2].name);
  recomputeLineTotals(g);
  setSelected(g, k, false);
}

void tapSelectedSlot(Game& g, int i) {
  if (emptyOnTeamPage(g.state.squad[i])) {
    g.say(kEmptyPositionMessage);
    setSelected(g, i, false);
  } else if (!g.state.outField.empty()) {
    g.say("There is already a player in the Out-field.");
  } else {
    g.state.outField.player = g.state.squad[i];
    g.state.squad[i] = teamPageEmptySlot();
    recomputeLineTotals(g);
    setSelected(g, i, false);
  }
}

void tapLineUpSlot(Game& g, int i) {
  // The text is cleared, not shown: a successful tap leaves the line as it was.
  g.state.message = "";
  const std::optional<int> selected = g.state.selectedSlot;
  if (!selected)
    setSelected(g, i, true);
  else if (*selected != i)
    swapSlots(g, i, *selected);
  else
    tapSelectedSlot(g, i);
  drawTeamSheet(g);
}
}  // namespace

void wireLineUpSlotButtons(Game& g) {
  for (int i = kFirstLineUpSlot; i <= kLastLineUpSlot; ++i)
    g.wire(numbered(kSlotButton, i), numbered("as3udbtn", i), [&g, i] { tapLineUpSlot(g, i); });
}

void showSelectionMarks(Game& g) {
  for (int i = kFirstLineUpSlot; i <= kLastLineUpSlot; ++i)
    setSelected(g, i, g.state.selectedSlot == i);
}

}  // namespace dd
