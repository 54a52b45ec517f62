// Draw scratch of the buy and training-camp screens: written before it is read,
// so the initial-values step and the after-match reset leave it alone.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "state/family.h"
#include "state/records.h"

namespace dd {

// One transfer offer's draw: the position and name pools with the index drawn
// in each, and the five skills.
struct OfferDraw {
  std::array<std::string_view, 4> buyP{};
  std::vector<std::string_view> names;
  Whole randomP = 0, randomName = 0;
  Whole randomF = 0, randomT = 0, randomS = 0, randomO = 0, randomM = 0;
};

// One training camp's drawn bonuses for defence, midfield and attack.
struct CampDraw {
  Whole randomTrainCampDef = 0, randomTrainCampMid = 0, randomTrainCampAtt = 0;
};

struct EconomyScratch {
  Family<OfferDraw, 3> offer;
  Family<CampDraw, 4> camp;
};

}  // namespace dd
