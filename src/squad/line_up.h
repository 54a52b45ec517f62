// What line-up editing shares: the team-page empty form, moves between a squad
// slot and a holding area, and the screen's ranges of slots.
#pragma once

#include "state/records.h"

namespace dd {

class Game;

inline constexpr int kFirstLineUpSlot = 1;
inline constexpr int kLastLineUpSlot = 11;
inline constexpr int kFirstBenchSlot = 12;
inline constexpr int kLastBenchSlot = 16;

inline constexpr const char* kEmptyPositionMessage =
    "This position is empty, please choose a non-empty position";

// The screen's editing takes a slot to be empty exactly when its name is "-".
inline bool emptyOnTeamPage(const SquadSlot& slot) {
  return slot.name == kTeamPageEmpty;
}

inline SquadSlot teamPageEmptySlot() {
  return SquadSlot{kTeamPageEmpty, kTeamPageEmpty, 0, 0, 0, 0, 0, 0};
}

inline HoldingArea toHoldingArea(const SquadSlot& slot) {
  return HoldingArea{slot.position, slot.name,     slot.fitness,   slot.technique,
                     slot.shooting, slot.overview, slot.mentality, slot.total};
}

inline SquadSlot toSquadSlot(const HoldingArea& area) {
  return SquadSlot{area.position, area.name,     area.fitness,   area.technique,
                   area.shooting, area.overview, area.mentality, area.total};
}

// Wiring of the screen's editing buttons, one family a file.
void wireFormationButtons(Game& g);
void wireLineUpSlotButtons(Game& g);
void wireBenchButtons(Game& g);
void wireReplaceButtons(Game& g);

// Redraws the team-and-tactic screen: the squad table, line totals, formation, holding areas.
void drawTeamSheet(Game& g);

// Gives each line-up slot button the opacity that its selection mark says.
void showSelectionMarks(Game& g);
// Shows which formation is in force: its button framed, the line-up rows banded into its lines.
void showChosenFormation(Game& g);

}  // namespace dd
