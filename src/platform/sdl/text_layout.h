// Where a text goes on the stage: set in its style, fitted to its box, aligned
// as the layout says and placed on whole output pixels.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/layout.h"
#include "platform/sdl/text_cache.h"

namespace dd::sdl {

// A text's image, its place and, for a text field, the box it is clipped to.
struct PlacedText {
  TextImage image;
  SDL_FRect dst{};
  bool clipped = false;
  SDL_Rect clip{};
};

// One text to lay out: its key in the text cache, its words, its box and how it sits there.
struct TextRequest {
  const std::string& key;
  const std::string& text;
  SDL_FRect box;
  TextAlign align;    // as the layout says
  bool wrap = false;  // broken into lines of the box's width, else fitted into the box
  bool clip = false;  // a text field's words never spill out of its box
};

// Lays the text out in `style` (its size, weight and colour).
PlacedText placeText(TextCache& texts, const TextRequest& request, TextStyle style, float scale);

}  // namespace dd::sdl
