// The nine formations the club can play: how many slots after the keeper's each line takes.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/closed_sets.h"

namespace dd {

// In the order of the formation buttons.
enum class Formation {
  FourFourTwo,
  FourThreeThree,
  FiveFourOne,
  TwoFourFour,
  ThreeThreeFour,
  FourFiveOne,
  ThreeFourThree,
  ThreeFiveTwo,
  TwoThreeFive,
};

struct FormationLines {
  Formation formation;
  std::string_view name;  // as the screens show it
  int defenders, midfielders, attackers;
};

// Indexed by Formation.
inline constexpr std::array<FormationLines, 9> kFormations{{
    {Formation::FourFourTwo, "4-4-2", 4, 4, 2},
    {Formation::FourThreeThree, "4-3-3", 4, 3, 3},
    {Formation::FiveFourOne, "5-4-1", 5, 4, 1},
    {Formation::TwoFourFour, "2-4-4", 2, 4, 4},
    {Formation::ThreeThreeFour, "3-3-4", 3, 3, 4},
    {Formation::FourFiveOne, "4-5-1", 4, 5, 1},
    {Formation::ThreeFourThree, "3-4-3", 3, 4, 3},
    {Formation::ThreeFiveTwo, "3-5-2", 3, 5, 2},
    {Formation::TwoThreeFive, "2-3-5", 2, 3, 5},
}};

static_assert(rowsInValueOrder(kFormations, &FormationLines::formation),
              "kFormations lists each formation at its own index");

constexpr const FormationLines& linesOf(Formation formation) {
  return kFormations[static_cast<std::size_t>(formation)];
}

constexpr std::string_view nameOf(Formation formation) {
  return linesOf(formation).name;
}

}  // namespace dd
