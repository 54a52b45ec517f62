// The shape of the screen table: what the game knows of each frame of the main timeline
// that carries a set-up. The table itself is put together above every subsystem.
#pragma once

#include <array>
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

struct ScreenTable {
  std::span<const ScreenRow> rows;
  // The squad's recomputation of the line totals, which the home screen and the
  // after-match reset run: the table sits above the squad, the shell and the match below.
  void (*recomputeLineTotals)(Game&);
};

// The frames the game names outside the table: reached by number, or told apart by the
// navigation bar, the stadium market, the help screens and the match.
inline constexpr int kStartupFrame = 1;
inline constexpr int kInitialValuesFrame = 2;
inline constexpr int kHomeFrame = 5;
inline constexpr int kImportantInstructionsFrame = 10;
inline constexpr int kTeamAndTacticFrame = 15;
inline constexpr int kTrainingCampFrame = 25;
inline constexpr int kSellAndBuyPlayersFrame = 35;
inline constexpr int kBuyPlayersFrame = 45;
inline constexpr int kSellPlayersFrame = 55;
inline constexpr int kStadiumFrame = 65;
// "stadium1" to "stadium5".
inline constexpr std::array<int, 5> kStadiumForSaleFrames{75, 85, 95, 105, 115};
inline constexpr int kStadiumSellFrame = 125;
inline constexpr int kInstructionsFrame = 135;
// In the order of the question list.
inline constexpr std::array<int, 9> kAnswerPageFrames{136, 137, 138, 139, 140, 141, 142, 143, 144};
inline constexpr int kPlayDollarFrame = 145;
inline constexpr int kPlayCupFrame = 155;
inline constexpr int kCupTrophyFrame = 165;
inline constexpr int kRestartRelayFrame = 167;
inline constexpr int kGameOverFrame = 175;
inline constexpr int kResultFrame = 185;
inline constexpr int kKickOffFrame = 195;
inline constexpr int kChanceFrame = 196;
inline constexpr int kWhoseChanceFrame = 205;
inline constexpr int kClubAttackFrame = 215;
inline constexpr int kOpponentAttackFrame = 225;
inline constexpr int kClubScoresFrame = 235;
inline constexpr int kOpponentScoresFrame = 245;
inline constexpr int kClubMissesFrame = 255;
inline constexpr int kOpponentMissesFrame = 265;

// The labels of the eight screens the navigation bar leads to; each is also the stem of the
// names of the bar buttons that lead there.
inline constexpr std::string_view kHomeLabel = "home";
inline constexpr std::string_view kPlayCupLabel = "playcup";
inline constexpr std::string_view kPlayDollarLabel = "playdollar";
inline constexpr std::string_view kTeamAndTacticLabel = "teamandtactic";
inline constexpr std::string_view kTrainingCampLabel = "trainingcamp";
inline constexpr std::string_view kSellAndBuyPlayersLabel = "sellandbuyplayers";
inline constexpr std::string_view kStadiumLabel = "stadium";
inline constexpr std::string_view kInstructionsLabel = "instructions";

}  // namespace dd
