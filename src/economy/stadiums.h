// The six stadiums on the stadium screens: their pictures, and moving a stadium's facts
// between records.
#pragma once

#include <string>
#include <string_view>

#include "state/records.h"
#include "state/stadium_facts.h"

namespace dd {

class Game;

// The stadium record takes the other's name, capacity and rating; its price stays its own.
inline void takeStadium(Stadium& record, const Stadium& from) {
  record.name = from.name;
  record.capacity = from.capacity;
  record.rating = from.rating;
}

// 1 to 5 for a stadium for sale by its exact name, else 0 (the default stadium).
int stadiumIndexOf(std::string_view name);

// A stadium's picture on the own-stadium screen ("s") or the stadium-sell screen ("b").
inline std::string stadiumPicture(char screenPrefix, int index) {
  return screenPrefix + std::string(kStadiums[static_cast<std::size_t>(index)].name);
}

// Moves one picture of a screen to that screen's picture spot.
void showStadiumPicture(Game& g, char screenPrefix, int index, double x, double y);

}  // namespace dd
