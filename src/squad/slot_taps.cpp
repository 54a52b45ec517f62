// The line-up slot tap, one operation for slots 1 to 11: select a slot, swap it
// with another, or take its player out to the Out-field.
#include <optional>

#include "shell/game.h"
#include "shell/numbered.h"
#include "squad/line_up.h"

namespace dd {

namespace {
constexpr const char* kSelectedMark = "alpha50";
constexpr double kSelectedAlpha = 0.5;

bool isSelected(const Game& g, int slot) {
  return g.s.ud_btntxt[slot] == kSelectedMark;
}

void setSelected(Game& g, int slot, bool selected) {
  g.s.ud_btntxt[slot] = selected ? kSelectedMark : "";
  g.setAlpha(numbered("ud_btn", slot), selected ? kSelectedAlpha : 1.0);
}

// The first selected slot other than `skip`, in ascending order.
std::optional<int> otherSelectedSlot(const Game& g, int skip) {
  for (int k = kFirstLineUpSlot; k <= kLastLineUpSlot; ++k)
    if (k != skip && isSelected(g, k)) return k;
  return std::nullopt;
}

bool anySelected(const Game& g) {
  return otherSelectedSlot(g, 0).has_value();
}

// Both slots go through their swap scratch records, so all eight fields change places.
void swapSlots(Game& g, int i, int k) {
  // Slot 2 traces its name when the keeper's place is swapped into it.
  bool trace = i == 2 && k == 1;
  if (trace) g.log(g.s.spiller[2].spiller);
  g.s.tem[k] = g.s.spiller[i];
  g.s.tem[i] = g.s.spiller[k];
  g.s.spiller[k] = g.s.tem[k];
  g.s.spiller[i] = g.s.tem[i];
  if (trace) g.log(g.s.spiller[2].spiller);
  g.alletaktikker();
  setSelected(g, k, false);
}

void tapSelectedSlot(Game& g, int i) {
  if (emptyOnTeamPage(g.s.spiller[i])) {
    g.say(kEmptyPositionMessage);
    setSelected(g, i, false);
  } else if (!g.s.ud.empty()) {
    g.say("There is already a player in the Out-field.");
  } else {
    g.s.ud = toHoldingArea(g.s.spiller[i]);
    g.s.spiller[i] = teamPageEmptySlot();
    g.alletaktikker();
    setSelected(g, i, false);
  }
}

void tapLineUpSlot(Game& g, int i) {
  // The text is cleared, not shown: a successful tap leaves the line as it was.
  g.s.dyntxterror = "";
  if (!anySelected(g))
    setSelected(g, i, true);
  else if (auto k = otherSelectedSlot(g, i))
    swapSlots(g, i, *k);
  else
    tapSelectedSlot(g, i);
  g.displayTaktikSiden();
}
}  // namespace

void wireLineUpSlotButtons(Game& g) {
  for (int i = kFirstLineUpSlot; i <= kLastLineUpSlot; ++i)
    g.wire(numbered("ud_btn", i), numbered("as3udbtn", i), [&g, i] { tapLineUpSlot(g, i); });
}

void showSelectionMarks(Game& g) {
  for (int i = kFirstLineUpSlot; i <= kLastLineUpSlot; ++i) setSelected(g, i, isSelected(g, i));
}

}  // namespace dd
