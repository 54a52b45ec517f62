// Where a tap lands: inside a box, in a narrow gap between two facing boxes, or nowhere.
#include "platform/hit_areas.h"

#include <gtest/gtest.h>

#include <vector>

namespace dd {
namespace {

TEST(HitAreas, ATapPressesTheBoxUnderItOrTheNearerAcrossANarrowGap) {
  // a and b share a row 4 px apart, c is 10 px below a, d is 96 px right of b;
  // f and g overlap, g drawn on top.
  const std::vector<Box> boxes = {
      {0, 0, 100, 40},    // a
      {104, 0, 100, 40},  // b
      {0, 50, 100, 40},   // c
      {300, 0, 50, 40},   // d
      {500, 0, 100, 40},  // f
      {550, 20, 100, 40}  // g
  };
  enum { a, b, c, d, f, g, none = -1 };
  struct Case {
    double x, y;
    int presses;
    const char* why;
  };
  for (const Case& k : {
           Case{50, 20, a, "inside"},
           Case{101, 20, a, "1 px beside a, 3 px from b"},
           Case{103, 20, b, "3 px beside a, 1 px from b"},
           Case{102, 20, b, "halfway: the areas meet without overlapping"},
           Case{50, 44, a, "in the column's gap, nearer a"},
           Case{50, 46, c, "in the column's gap, nearer c"},
           Case{250, 20, none, "a wide space between b and d"},
           Case{400, 20, none, "beyond the last box of a row"},
           Case{150, 60, none, "below b, with nothing facing it"},
           Case{101, 45, none, "the corner between a, b and c faces no two"},
           Case{560, 30, g, "where two overlap, the one on top"},
           Case{520, 10, f, "the lower one where the top one is not"},
       }) {
    auto hit = boxAt(boxes, k.x, k.y);
    EXPECT_EQ(hit ? static_cast<int>(*hit) : none, k.presses) << k.why;
  }
}

TEST(HitAreas, AtAPointInBothARowAndAColumnGapTheNearerBoxWins) {
  // a and b face each other across x 100-110; small t and u face each other across
  // that same gap, above and below it, across y -4 to 14.
  const std::vector<Box> boxes = {
      {0, 0, 100, 40}, {110, 0, 100, 40}, {101, -14, 8, 10}, {101, 14, 8, 10}};
  EXPECT_EQ(boxAt(boxes, 103, 5).value_or(9), 0u) << "3 px from a, 9 from t and u";
  EXPECT_EQ(boxAt(boxes, 104, 12).value_or(9), 3u) << "4 px from a, 2 from u";
}

}  // namespace
}  // namespace dd
