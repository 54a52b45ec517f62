// The navigation bar: one operation for every bar button of every screen, driven by a table.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "shell/screen_table.h"

namespace dd {

class Game;

inline constexpr auto kStems = std::to_array<std::string_view>(
    {kHomeLabel, kPlayCupLabel, kPlayDollarLabel, kTeamAndTacticLabel, kTrainingCampLabel,
     kSellAndBuyPlayersLabel, kStadiumLabel, kInstructionsLabel});

// A screen that carries the bar: its suffix and its own (unwired) stem.
struct BarScreen {
  int frame;
  std::string_view suffix;   // "" on the home screen
  std::string_view ownStem;  // "" when every stem is wired
  // A suffix for each stem, in the order of kStems, in place of `suffix`
  // (the important-instructions page numbers its buttons one by one).
  const std::array<std::string_view, kStems.size()>* stemSuffixes = nullptr;
};

// The screens that carry the bar.
std::span<const BarScreen> barScreens();
const BarScreen* barScreenOf(int frame);

// The bar button's instance name and its handler's name on a screen.
std::string barButtonName(const BarScreen& screen, std::string_view stem);
std::string barHandlerName(const BarScreen& screen, std::string_view stem);

// Wires the bar of the current screen: every stem but the screen's own.
void wireNavigationBar(Game& g);

// What a bar button does: the screen's guard, the cup lock on "$$$", the screen's
// leaving step (both from the game's screen table), the go-to.
void navigate(Game& g, const BarScreen& screen, std::string_view stem);

// Why "$$$" refuses during a cup run (only then): it names the next cup opponent and round.
std::string cupLockMessage(const Game& g);

}  // namespace dd
