// The shape of the screen table: what the game knows of each frame of the main timeline
// that carries a set-up. The table itself is put together above every subsystem.
#pragma once

#include <span>
#include <string_view>

namespace dd {

class Game;

// Every set-up gets its own frame number, so a family of alike screens
// (answer pages, stadiums for sale, outcome steps) shares one operation.
using SetupFn = void (*)(Game&, int frame);

struct ScreenRow {
  int frame;
  std::string_view label;  // "" for a frame reached by number
  SetupFn setup;
  // Asked before a bar button leaves the screen: refuses with a message of its own
  // and returns false (team-and-tactic).
  bool (*guard)(Game&) = nullptr;
  // Runs just before a bar button leaves the screen (stadium pictures, result screen).
  void (*leavingStep)(Game&) = nullptr;
};

using ScreenTable = std::span<const ScreenRow>;

// The frames reached by number.
inline constexpr int kStartupFrame = 1;
inline constexpr int kInitialValuesFrame = 2;
inline constexpr int kImportantInstructionsFrame = 10;
inline constexpr int kRestartRelayFrame = 167;
inline constexpr int kKickOffFrame = 195;

}  // namespace dd
