// The four rounds of the cup, in order: each names the club list its opponent comes from,
// its comment pools and where a win leads.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "match/comment_texts.h"

namespace dd {

struct CupRound {
  std::string_view name;  // as CupState::roundName holds it
  int clubList;           // 1 to 4
  // The comment pools after a draw and after a win; the Final has none.
  std::optional<CommentPoolId> drawPool;
  std::optional<CommentPoolId> wonPool;
  std::string_view wonMessage;  // "" in the Final, which is won on the trophy screen
  std::string_view next;        // the round a win leads to; "" after the Final
};

extern const std::array<CupRound, 4> kCupRounds;

// The round of that name, or nullptr when no cup round has it (no cup run: "").
const CupRound* cupRound(std::string_view name);

}  // namespace dd
