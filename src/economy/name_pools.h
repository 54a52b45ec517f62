// The position and name pools of the three transfer offers, and the draw of one
// offer's position letter and name.
#pragma once

#include <array>
#include <string_view>

namespace dd {

class Game;

inline constexpr std::size_t kNamePoolSize = 505;
using NamePool = std::array<std::string_view, kNamePoolSize>;

// Name pool k (k = 1 to 3): pools 2 and 3 differ from pool 1 only in the
// initials of their last nine names.
NamePool namePool(int k);

// Draws offer k's position letter, then its name, each written to the debug log.
void drawPositionAndName(Game& g, int k);

}  // namespace dd
