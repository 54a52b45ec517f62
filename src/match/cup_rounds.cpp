#include "match/cup_rounds.h"

#include "match/comment_texts.h"

namespace dd {

const std::array<CupRound, 4> kCupRounds{{
    {"1/8 Final", 1, CommentPoolId::CupEighthDraw, CommentPoolId::CupEighthWon,
     "Congratulations, you are in the 1/4 Final.", "1/4 Final"},
    {"1/4 Final", 2, CommentPoolId::CupQuarterDraw, CommentPoolId::CupQuarterWon,
     "Congratulations, you are in the 1/2 Final.", "1/2 Final"},
    {"1/2 Final", 3, CommentPoolId::CupSemiDraw, CommentPoolId::CupSemiWon,
     "Congratulations, you are in the Cup Final.", "Final"},
    {"Final", 4, std::nullopt, std::nullopt, "", ""},
}};

const CupRound* cupRound(std::string_view name) {
  for (const auto& round : kCupRounds)
    if (round.name == name) return &round;
  return nullptr;
}

}  // namespace dd
