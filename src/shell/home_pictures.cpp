/*
 * Turns the mood and money values into one visible picture per set. A value is looked up in a
 * table of bands sorted from high to low, and showOne then walks the same table to set the opacity
 * of its pictures.
 */
#include "shell/home_pictures.h"

#include <algorithm>
#include <array>
#include <limits>

#include "shell/game.h"

namespace dd {

namespace {
struct Band {
  Whole from;  // the band holds values from here up to the band above
  std::string_view picture;
};

// Highest band first.
constexpr std::array<Band, 7> kMoodBands{{{5, "M1_mc"},
                                          {3, "M2_mc"},
                                          {1, "M3_mc"},
                                          {0, "M4_mc"},
                                          {-2, "M5_mc"},
                                          {-4, "M6_mc"},
                                          {-6, "M7_mc"}}};
// The last band starts at the lowest Whole, so debts match it too.
constexpr std::array<Band, 7> kMoneyBands{{{10000, "M11_mc"},
                                           {8000, "M22_mc"},
                                           {6000, "M33_mc"},
                                           {4000, "M44_mc"},
                                           {3000, "M55_mc"},
                                           {2000, "M66_mc"},
                                           {std::numeric_limits<Whole>::min(), "M77_mc"}}};

// The first band whose lower bound is reached wins, which is right only while the table descends:
// money 2999 fails 3000, passes 2000 and gives M66_mc.
std::string_view bandOf(const std::array<Band, 7>& bands, Whole value) {
  for (const Band& band : bands)
    if (value >= band.from) return band.picture;
  return bands.back().picture;
}

// Goes through the whole set, so the picture shown before turns transparent when the band changes.
void showOne(Game& g, const std::array<Band, 7>& bands, std::string_view chosen) {
  for (const Band& band : bands) {
    if (band.picture == chosen) {
      // The place is read from the layout, not from the picture's current position, so an earlier
      // move is undone.
      Point place = g.placedPositionOf(band.picture);
      g.moveTo(band.picture, place.x, place.y);
      g.setAlpha(band.picture, 1.0);
    } else {
      g.setAlpha(band.picture, 0.0);
    }
  }
}
}  // namespace

std::string_view moodPicture(Whole performanceMood) {
  // The mood has no bound: beyond the ends the nearest end picture stands,
  // so the manager is always shown.
  return bandOf(kMoodBands, std::clamp<Whole>(performanceMood, -6, 6));
}

std::string_view moneyPicture(Whole gameMoney) {
  return bandOf(kMoneyBands, gameMoney);
}

void showHomePictures(Game& g) {
  showOne(g, kMoodBands, moodPicture(g.state.performanceMood));
  showOne(g, kMoneyBands, moneyPicture(g.state.gameMoney));
}

}  // namespace dd
