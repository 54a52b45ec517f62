// Where a frame is redrawn: the places of what changed, joined so that no
// pixel is drawn twice, and never more rectangles than a present takes.
#include "platform/sdl/dirty_regions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace dd::sdl {
namespace {

bool covers(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

TEST(DirtyRegions, JoinedRectanglesNeverOverlapAndCoverEveryOneJoined) {
  std::mt19937 draw(7);
  std::uniform_int_distribution<int> at(0, 700), size(1, 120), count(0, 14);
  for (int round = 0; round < 500; ++round) {
    std::vector<SDL_Rect> rects(static_cast<std::size_t>(count(draw)));
    for (auto& r : rects) r = SDL_Rect{at(draw), at(draw) / 2, size(draw), size(draw)};
    std::vector<SDL_Rect> joined = rects;
    joinOverlapping(joined);
    SCOPED_TRACE(round);
    ASSERT_LE(joined.size(), kMostDirtyRects);
    for (std::size_t a = 0; a < joined.size(); ++a)
      for (std::size_t b = a + 1; b < joined.size(); ++b)
        ASSERT_FALSE(SDL_HasIntersection(&joined[a], &joined[b]));
    for (const auto& r : rects)
      ASSERT_TRUE(std::any_of(joined.begin(), joined.end(), [&](auto& j) { return covers(j, r); }));
  }
}

TEST(DirtyRegions, ARectangleGrownByAJoinTakesInOneItHadPassed) {
  // The last one meets the third only; joined with it, it reaches down onto the first.
  std::vector<SDL_Rect> rects{{0, 0, 10, 10}, {300, 300, 5, 5}, {100, 0, 10, 30}, {5, 20, 100, 2}};
  joinOverlapping(rects);
  ASSERT_EQ(rects.size(), 2u);
  const SDL_Rect& big = rects[0].w > rects[1].w ? rects[0] : rects[1];
  EXPECT_TRUE(covers(big, SDL_Rect{0, 0, 110, 30}));
}

TEST(DirtyRegions, OnlyWhatChangedOrCameOrWentIsRedrawn) {
  const SDL_Rect stage{0, 0, 800, 480};
  const Shown text{{100, 100, 50, 20}, 0, 0, 5};
  const Shown clip{{400, 200, 40, 40}, 3, 9, 2};
  EXPECT_TRUE(dirtyRegions({text, clip}, {text, clip}, stage).empty());
  Shown newer = text;
  newer.look = 6;
  newer.bounds.x = 300;  // a text that moved: where it was and where it is
  auto moved = dirtyRegions({text, clip}, {newer, clip}, stage);
  ASSERT_EQ(moved.size(), 2u);
  auto gone = dirtyRegions({text, clip}, {text}, stage);
  ASSERT_EQ(gone.size(), 1u);
  EXPECT_TRUE(covers(gone[0], SDL_Rect{400, 200, 40, 40})) << "with a pixel more on every side";
  EXPECT_EQ(gone[0].x, 399);
  Shown another = clip;
  another.clip = 10;  // a new clip at the same place of the list, in the same frame
  EXPECT_EQ(dirtyRegions({text, clip}, {text, another}, stage).size(), 1u);
}

}  // namespace
}  // namespace dd::sdl
