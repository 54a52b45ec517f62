// How one item of a screen looks and is painted: its box, opacity and words as
// the stage has them now, in the house look where the layout leaves it open.
#pragma once

#include <SDL.h>

#include <cstddef>

#include "platform/layout.h"
#include "platform/sdl/art_cache.h"
#include "platform/sdl/text_layout.h"
#include "platform/sdl/window.h"
#include "platform/stage.h"

namespace dd::sdl {

class ItemPainter {
 public:
  ItemPainter(Window& window, const Stage& stage, TextCache& texts, ArtCache& art)
      : window_(window), stage_(stage), texts_(texts), art_(art) {}

  // Where the item (the screen's item `index`) may paint, in stage pixels.
  SDL_FRect boundsOf(const Item& item, std::size_t index, float scale);
  void paint(const Item& item, std::size_t index, float scale);
  // Every text is also clipped to `rect` (stage pixels) until this is called with null.
  void clipAllTo(const SDL_Rect* rect) { frameClip_ = rect; }

 private:
  struct Look {
    float alpha = 1;
    SDL_FRect box{};
  };
  Look lookOf(const Item& item) const;
  bool isHere(const Item& item) const;
  PlacedText placeText(const Item& item, std::size_t index, const SDL_FRect& box, float scale);
  void drawText(const PlacedText& text, float alpha);
  // A text's own clip inside the frame's (nullptr: none); false when nothing of it is left.
  bool clipTo(const SDL_Rect* own);

  Window& window_;
  const Stage& stage_;
  TextCache& texts_;
  ArtCache& art_;
  const SDL_Rect* frameClip_ = nullptr;
};

}  // namespace dd::sdl
