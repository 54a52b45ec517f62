// Where a frame differs from the one before: the stage rectangles of what was
// drawn over the static layer then and now, wherever the two differ.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dd::sdl {

// One thing drawn over the layer: a screen's item, or a clip, as it looked.
struct Shown {
  SDL_FRect bounds{};
  std::size_t item = 0;    // its index among the screen's items; past them for a clip
  std::uint64_t clip = 0;  // the clip's serial; 0 for an item
  std::uint64_t look = 0;  // an item's stage revision, a clip's frame
  bool sameAs(const Shown& o) const { return item == o.item && clip == o.clip && look == o.look; }
};

// The most rectangles a frame presents one by one; more become their union.
inline constexpr std::size_t kMostDirtyRects = 8;

// The rectangles of `stage` to redraw, in whole stage pixels: where the shown things at
// the same place of the two lists differ, no two of them overlapping.
std::vector<SDL_Rect> dirtyRegions(const std::vector<Shown>& was, const std::vector<Shown>& now,
                                   const SDL_Rect& stage);

// Joins overlapping rectangles until none overlap, each new one checked only against
// those already joined (which never overlap); past kMostDirtyRects, all become one.
void joinOverlapping(std::vector<SDL_Rect>& rects);

}  // namespace dd::sdl
