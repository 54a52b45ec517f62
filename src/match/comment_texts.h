// The nine comment pools as data: each text a template with placeholders in braces.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace dd {

// Placeholders: {club}, {opponent}, {score}, {prize}, {stake}, {player1}, {player2}, {player6},
// {player11}. Texts write the apostrophe as a backquote.
struct CommentPool {
  std::span<const std::string_view> texts;
};

extern const std::array<CommentPool, 9> kCommentPools;

// The pools by their place in kCommentPools.
enum class CommentPoolId : std::size_t {
  BetWon,
  BetDraw,
  BetLose,
  CupEighthWon,
  CupQuarterWon,
  CupSemiWon,
  CupEighthDraw,
  CupQuarterDraw,
  CupSemiDraw,
};

}  // namespace dd
