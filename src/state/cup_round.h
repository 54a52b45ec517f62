// The cup's four knock-out rounds and the names the screens and messages give them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace dd {

// In the order they are played.
enum class CupRound { EighthFinal, QuarterFinal, SemiFinal, Final };

// Indexed by CupRound.
inline constexpr std::array<std::string_view, 4> kCupRoundNames{"1/8 Final", "1/4 Final",
                                                                "1/2 Final", "Final"};

static_assert(kCupRoundNames.size() == static_cast<std::size_t>(CupRound::Final) + 1);

constexpr std::string_view nameOf(CupRound round) {
  return kCupRoundNames[static_cast<std::size_t>(round)];
}

}  // namespace dd
