// What line-up editing shares: the team-page empty form and the screen's ranges of slots.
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
  return slot.name == kTeamPageEmptyName;
}

inline SquadSlot teamPageEmptySlot() {
  return SquadSlot{Position::TeamPageEmpty, kTeamPageEmptyName, 0, 0, 0, 0, 0, 0};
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
