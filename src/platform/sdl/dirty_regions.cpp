#include "platform/sdl/dirty_regions.h"

#include <algorithm>
#include <cmath>

namespace dd::sdl {

std::vector<SDL_Rect> dirtyRegions(const std::vector<Shown>& was, const std::vector<Shown>& now,
                                   const SDL_Rect& stage) {
  std::vector<SDL_Rect> rects;
  auto add = [&](const SDL_FRect& b) {
    // Whole stage pixels, one more on every side for the edges' anti-aliasing.
    const int x0 = static_cast<int>(std::floor(b.x)) - 1,
              y0 = static_cast<int>(std::floor(b.y)) - 1;
    const int x1 = static_cast<int>(std::ceil(b.x + b.w)) + 1;
    const int y1 = static_cast<int>(std::ceil(b.y + b.h)) + 1;
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0}, cut;
    if (SDL_IntersectRect(&r, &stage, &cut)) rects.push_back(cut);
  };
  const std::size_t n = std::max(now.size(), was.size());
  for (std::size_t i = 0; i < n; ++i) {
    const Shown* before = i < was.size() ? &was[i] : nullptr;
    const Shown* after = i < now.size() ? &now[i] : nullptr;
    if (before && after && before->sameAs(*after)) continue;
    if (before) add(before->bounds);
    if (after) add(after->bounds);
  }
  joinOverlapping(rects);
  return rects;
}

void joinOverlapping(std::vector<SDL_Rect>& rects) {
  // `joined` never holds two overlapping rectangles: each new one swallows those it
  // overlaps, grown as it goes, before it joins them.
  std::vector<SDL_Rect> joined;
  joined.reserve(rects.size());
  for (SDL_Rect r : rects) {
    for (std::size_t k = 0; k < joined.size();) {
      if (SDL_HasIntersection(&r, &joined[k])) {
        SDL_UnionRect(&r, &joined[k], &r);
        joined[k] = joined.back();
        joined.pop_back();
        k = 0;  // grown, it may now overlap one it passed
      } else {
        ++k;
      }
    }
    joined.push_back(r);
  }
  if (joined.size() > kMostDirtyRects) {
    for (std::size_t k = 1; k < joined.size(); ++k)
      SDL_UnionRect(&joined[0], &joined[k], &joined[0]);
    joined.resize(1);
  }
  rects = std::move(joined);
}

}  // namespace dd::sdl
