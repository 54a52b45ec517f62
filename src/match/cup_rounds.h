// The four rounds of the cup, in order: each names the club list its opponent comes from,
// its comment pools and where a win leads.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "match/comment_texts.h"
#include "state/cup_round.h"

namespace dd {

struct CupRoundRules {
  int clubList;  // 1 to 4
  // The comment pools after a draw and after a win; the Final has none.
  std::optional<CommentPoolId> drawPool;
  std::optional<CommentPoolId> wonPool;
  std::string_view wonMessage;   // "" in the Final, which is won on the trophy screen
  std::optional<CupRound> next;  // the round a win leads to; none after the Final
};

// Indexed by CupRound.
extern const std::array<CupRoundRules, kCupRoundNames.size()> kCupRounds;

const CupRoundRules& rulesOf(CupRound round);

}  // namespace dd
