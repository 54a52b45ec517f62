// The screen table: the 41 frames of the main timeline that carry a set-up.
#pragma once

#include <array>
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
};

extern const std::array<ScreenRow, 41> kScreenTable;

// The frames reached by number.
inline constexpr int kStartupFrame = 1;
inline constexpr int kInitialValuesFrame = 2;
inline constexpr int kImportantInstructionsFrame = 10;
inline constexpr int kRestartRelayFrame = 167;
inline constexpr int kKickOffFrame = 195;

}  // namespace dd
