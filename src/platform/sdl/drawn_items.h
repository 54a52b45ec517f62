// One record per item of the screen, made once a frame: where the item is and
// may paint, its words as placed, and its look as the stage has it now. The
// layer plan, the redrawn rectangles and the painting all read these records.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/layout.h"
#include "platform/sdl/text_layout.h"
#include "platform/stage.h"

namespace dd::sdl {

struct DrawnItem {
  const Item* item = nullptr;  // as the layout places it
  std::size_t index = 0;       // among the screen's items
  SDL_FRect box{};             // where the stage has it now
  float alpha = 1;
  // Everything it may paint (its shadow, words that spill out of its box), in stage pixels.
  SDL_FRect bounds{};
  // Its words, set in their style; no texture for an item without words. The texture
  // holds until the next frame's records are made (no two items of a screen share one).
  PlacedText text;
  Stage::Revision revision = 0;  // its instance's look: the same revision, the same pixels
  bool named = false;
  bool here = false;  // the screen's own button in the bar: "you are here"
};

// The records of the current screen's items, in its order, into `records` (reused
// from frame to frame). Words are set, or taken from the text cache, here.
void makeDrawnItems(const Stage& stage, TextCache& texts, float scale,
                    std::vector<DrawnItem>& records);

}  // namespace dd::sdl
