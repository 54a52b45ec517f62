// Paints one item of a screen from its record of the frame, in the house look
// where the layout leaves it open.
#pragma once

#include <SDL.h>

#include "platform/sdl/art_cache.h"
#include "platform/sdl/drawn_items.h"
#include "platform/sdl/window.h"

namespace dd::sdl {

class ItemPainter {
 public:
  ItemPainter(Window& window, ArtCache& art) : window_(window), art_(art) {}

  void paint(const DrawnItem& drawn, float scale);
  // Every text is also clipped to `rect` (stage pixels) until this is called with null.
  void clipAllTo(const SDL_Rect* rect) { frameClip_ = rect; }

 private:
  void drawText(const PlacedText& text, float alpha);
  // A text's own clip inside the frame's (nullptr: none); false when nothing of it is left.
  bool clipTo(const SDL_Rect* own);

  Window& window_;
  ArtCache& art_;
  const SDL_Rect* frameClip_ = nullptr;
};

}  // namespace dd::sdl
