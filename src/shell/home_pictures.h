// The home screen's manager-mood and money pictures: one of each set is shown.
#pragma once

#include <string_view>

#include "state/records.h"

namespace dd {
class Game;

// The picture of each set that stands for the value.
std::string_view moodPicture(Whole performanceMood);
std::string_view moneyPicture(Whole gameMoney);

// Makes the chosen picture of each set opaque at its place and the others transparent.
void showHomePictures(Game& g);
}  // namespace dd
