/*
 * Keeps what differs between the cup's rounds as constant rows, so callers read a round's rules
 * through rulesOf instead of testing for each round.
 */
#include "match/cup_rounds.h"

#include "match/comment_texts.h"

namespace dd {

const std::array<CupRoundRules, kCupRoundNames.size()> kCupRounds{{
    {1, CommentPoolId::CupEighthDraw, CommentPoolId::CupEighthWon,
     "Congratulations, you are in the 1/4 Final.", CupRound::QuarterFinal},
    {2, CommentPoolId::CupQuarterDraw, CommentPoolId::CupQuarterWon,
     "Congratulations, you are in the 1/2 Final.", CupRound::SemiFinal},
    {3, CommentPoolId::CupSemiDraw, CommentPoolId::CupSemiWon,
     "Congratulations, you are in the Cup Final.", CupRound::Final},
    {4, std::nullopt, std::nullopt, "", std::nullopt},
}};

// The round's numeric value is the row index, unchecked, so rows must keep CupRound's order.
const CupRoundRules& rulesOf(CupRound round) {
  return kCupRounds[static_cast<std::size_t>(round)];
}

}  // namespace dd
