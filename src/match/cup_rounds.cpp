#include "match/cup_rounds.h"

#include "match/comment_pools.h"

namespace dd {

const std::array<CupRound, 4> kCupRounds{{
    {"1/8 Final", 1, newsOCdrawfunk, newsOCwonfunk, "Congratulations, you are in the 1/4 Final.",
     "1/4 Final"},
    {"1/4 Final", 2, newsKCdrawfunk, newsKCwonfunk, "Congratulations, you are in the 1/2 Final.",
     "1/2 Final"},
    {"1/2 Final", 3, newsSCdrawfunk, newsSCwonfunk, "Congratulations, you are in the Cup Final.",
     "Final"},
    {"Final", 4, nullptr, nullptr, "", ""},
}};

const CupRound* cupRound(std::string_view name) {
  for (const auto& round : kCupRounds)
    if (round.name == name) return &round;
  return nullptr;
}

}  // namespace dd
