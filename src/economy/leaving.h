#pragma once

namespace dd {
class Game;

// The stadium screens move their six pictures off the stage before they are left.
void moveOwnStadiumPicturesOff(Game& g);
void moveSellStadiumPicturesOff(Game& g);
}  // namespace dd
