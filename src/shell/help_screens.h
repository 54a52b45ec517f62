// The help screens: the important-instructions page, the question list and
// the nine answer pages.
#pragma once

#include <array>
#include <string_view>

#include "shell/screen_table.h"

namespace dd {
class Game;

// A question button of the question list and the answer page it opens.
struct Question {
  std::string_view button;
  std::string_view handler;
  int answerFrame;
};

// In the order the question list wires them.
inline constexpr std::array<Question, 9> kQuestions{{
    {"howDoIWinETC_btn", "howDoIWinETC", kAnswerPageFrames[0]},
    {"howDoIUpgradeETC_btn", "howDoIUpgradeETC", kAnswerPageFrames[1]},
    {"howDoIBetETC_btn", "howDoIBetETC", kAnswerPageFrames[2]},
    {"WhatIsDefenseTotalETC_btn", "WhatIsDefenseTotalETC", kAnswerPageFrames[3]},
    {"howComeMyDefenseTotalETC_btn", "howComeMyDefenseTotalETC", kAnswerPageFrames[4]},
    {"canIPlayDollarETC_btn", "canIPlayDollarETC", kAnswerPageFrames[5]},
    {"whatToConsiderETC_btn", "whatToConsiderETC", kAnswerPageFrames[6]},
    {"howDoIswitchETC_btn", "howDoIswitchETC", kAnswerPageFrames[7]},
    {"whyAmIGameOver_btn", "whyAmIGameOver", kAnswerPageFrames[8]},
}};
}  // namespace dd
