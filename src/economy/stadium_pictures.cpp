// The stadium pictures of the own-stadium and stadium-sell screens: only their
// position changes, and every way off those screens moves all six out of view.
#include "economy/leaving.h"
#include "economy/stadiums.h"
#include "shell/game.h"

namespace dd {

namespace {
// Beyond the right edge of the 800-wide stage.
constexpr double kOffStageX = 1000;

void moveAllOff(Game& g, char screenPrefix) {
  for (int index = 0; index < static_cast<int>(kStadiums.size()); ++index) {
    const std::string picture = stadiumPicture(screenPrefix, index);
    g.moveTo(picture, kOffStageX, g.positionOf(picture).y);
  }
}
}  // namespace

int stadiumIndexOf(std::string_view name) {
  for (int index = 1; index < static_cast<int>(kStadiums.size()); ++index)
    if (kStadiums[static_cast<std::size_t>(index)].name == name) return index;
  return 0;
}

void showStadiumPicture(Game& g, char screenPrefix, int index, double x, double y) {
  g.moveTo(stadiumPicture(screenPrefix, index), x, y);
}

void moveOwnStadiumPicturesOff(Game& g) {
  moveAllOff(g, 's');
}
void moveSellStadiumPicturesOff(Game& g) {
  moveAllOff(g, 'b');
}

}  // namespace dd
