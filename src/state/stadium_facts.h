// The six stadiums' facts: the default one and the five for sale. The start values and the
// stadium screens read them here, so each number stands once.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/records.h"

namespace dd {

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
inline constexpr std::string_view kDefaultStadium = kStadiums[0].name;

// The stadium record of the facts (its name, capacity, price and rating).
inline Stadium stadiumRecord(const StadiumFacts& facts) {
  return Stadium{std::string(facts.name), facts.capacity, facts.price, facts.rating};
}

}  // namespace dd
