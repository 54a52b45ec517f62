// The letter each position shows in its text fields: the one place where a position is text.
#pragma once

#include <array>
#include <cstddef>

#include "platform/closed_sets.h"
#include "state/records.h"

namespace dd {

struct PositionLetter {
  Position position;
  const char* letter;
};

// In the order of Position, so that a position is its own index.
inline constexpr std::array<PositionLetter, 7> kPositionLetters{{
    {Position::MarketEmpty, ""},
    {Position::TeamPageEmpty, "-"},
    {Position::Keeper, "G"},
    {Position::Defender, "D"},
    {Position::Midfielder, "M"},
    {Position::Attacker, "A"},
    {Position::Undrawn, "Q"},
}};

static_assert(rowsInValueOrder(kPositionLetters, &PositionLetter::position));

inline constexpr const char* positionLetter(Position position) {
  return kPositionLetters[static_cast<std::size_t>(position)].letter;
}

}  // namespace dd
