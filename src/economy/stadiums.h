// The six stadiums: the default one and the five for sale, with their pictures.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/records.h"

namespace dd {

class Game;

struct StadiumFacts {
  std::string_view name;
  Whole capacity, price, rating;
  Whole refund;  // what the stadium-sell screen pays back
};

// Index 0 is the default stadium; 1 to 5 are the stadiums for sale.
inline constexpr std::array<StadiumFacts, 6> kStadiums{{
    {"Vezenzi", 5000, 0, 0, 0},
    {"Zelta", 10000, 3000, 1, 1000},
    {"Casablanca", 16000, 6000, 2, 3000},
    {"Sion", 23000, 9000, 3, 5000},
    {"Herdorf", 36000, 12000, 4, 7000},
    {"Deverteuil", 50000, 15000, 5, 10000},
}};
inline constexpr std::string_view kDefaultStadium = "Vezenzi";

// The stadium record takes the other's name, capacity and rating; its price stays its own.
inline void takeStadium(Stadium& record, const Stadium& from) {
  record.stadionName = from.stadionName;
  record.stadionCapacity = from.stadionCapacity;
  record.stadionRating = from.stadionRating;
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
