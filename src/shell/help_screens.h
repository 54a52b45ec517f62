// The help screens: the important-instructions page, the question list and
// the nine answer pages.
#pragma once

#include <array>
#include <string_view>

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
    {"howDoIWinETC_btn", "howDoIWinETC", 136},
    {"howDoIUpgradeETC_btn", "howDoIUpgradeETC", 137},
    {"howDoIBetETC_btn", "howDoIBetETC", 138},
    {"WhatIsDefenseTotalETC_btn", "WhatIsDefenseTotalETC", 139},
    {"howComeMyDefenseTotalETC_btn", "howComeMyDefenseTotalETC", 140},
    {"canIPlayDollarETC_btn", "canIPlayDollarETC", 141},
    {"whatToConsiderETC_btn", "whatToConsiderETC", 142},
    {"howDoIswitchETC_btn", "howDoIswitchETC", 143},
    {"whyAmIGameOver_btn", "whyAmIGameOver", 144},
}};
}  // namespace dd
