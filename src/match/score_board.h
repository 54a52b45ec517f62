// The score board of the result screen and the two end screens: the last match's score and
// the two clubs.
#pragma once

namespace dd {
class Game;

void showLastMatch(Game& g);
}  // namespace dd
