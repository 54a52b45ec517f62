/*
 * Draws a single item by its kind: a filled box, words over an optional background, a button with
 * its shadow, or a picture fetched from the art cache. The item's opacity is multiplied into each
 * fill and set on the text's texture. Text passes through a clip that combines its own rectangle
 * with the frame's, and the frame's is put back afterwards.
 */
#include "platform/sdl/item_painting.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/drawing_basics.h"
#include "platform/sdl/house_look.h"

namespace dd::sdl {

namespace {

Uint8 toByte(double unit) {
  return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}

SDL_Color withAlpha(SDL_Color c, float alpha) {
  c.a = static_cast<Uint8>(std::lround(c.a * std::clamp(alpha, 0.0f, 1.0f)));
  return c;
}

SDL_Color darker(SDL_Color c, float f) {
  return SDL_Color{static_cast<Uint8>(c.r * f), static_cast<Uint8>(c.g * f),
                   static_cast<Uint8>(c.b * f), c.a};
}

}  // namespace

bool ItemPainter::clipTo(const SDL_Rect* own) {
  SDL_Renderer* r = window_.renderer();
  // With at most one rectangle there is nothing to intersect; with neither, SDL receives null and
  // clipping is off.
  if (!own || !frameClip_) {
    SDL_RenderSetClipRect(r, own ? own : frameClip_);
    return true;
  }
  SDL_Rect cut;
  if (!SDL_IntersectRect(own, frameClip_, &cut)) return false;
  SDL_RenderSetClipRect(r, &cut);
  return true;
}

void ItemPainter::drawText(const PlacedText& text, float alpha) {
  if (!text.image.texture) return;
  SDL_Renderer* r = window_.renderer();
  if (text.clipped && !clipTo(&text.clip)) return;
  SDL_SetTextureAlphaMod(text.image.texture, toByte(alpha));
  SDL_RenderCopyF(r, text.image.texture, nullptr, &text.dst);
  if (text.clipped) clipTo(nullptr);
}

void ItemPainter::paint(const DrawnItem& drawn, float scale) {
  using namespace look;
  SDL_Renderer* r = window_.renderer();
  const Item& item = *drawn.item;
  const SDL_FRect& box = drawn.box;
  const float alpha = drawn.alpha;
  // Nothing of a transparent item or one off the stage shows: its art is not even made
  // (the home screen holds seven moods and seven chests and shows one of each).
  const SDL_FRect stageBox{0, 0, static_cast<float>(window_.stageW()),
                           static_cast<float>(window_.stageH())};
  // Tested after rounding to a byte: 0.001 gives 0 and is skipped, 0.002 gives 1 and is drawn.
  if (toByte(alpha) == 0) return;
  if (item.kind == ItemKind::Picture && !SDL_HasIntersectionF(&box, &stageBox)) return;

  switch (item.kind) {
    case ItemKind::Box:
      fillRoundedRect(r, box, 8, withAlpha(parseColor(item.bg, kPanel), alpha));
      break;
    case ItemKind::Label:
    case ItemKind::Text:
      if (!item.bg.empty())
        fillRoundedRect(r, box, 6, withAlpha(parseColor(item.bg, kPanel), alpha));
      drawText(drawn.text, alpha);
      break;
    case ItemKind::Button: {
      // The highlight for `here` wins even over a background the layout sets.
      SDL_Color fill = drawn.here ? kHereButton : parseColor(item.bg, kButton);
      // A third of the height keeps low buttons from becoming all curve: 24 high gives radius 8,
      // and from 30 up it stays 10.
      float radius = std::min(10.0f, box.h / 3);
      // Drawn first and two pixels lower, so at full opacity only its bottom edge shows beneath
      // the button.
      SDL_FRect shadow{box.x, box.y + 2, box.w, box.h};
      fillRoundedRect(r, shadow, radius, withAlpha(darker(fill, 0.55f), alpha));
      fillRoundedRect(r, box, radius, withAlpha(fill, alpha));
      drawText(drawn.text, alpha);
      break;
    }
    case ItemKind::Picture: {
      if (item.art.empty()) break;
      SDL_Texture* t = art_.get(item.art, box.w, box.h, scale);
      if (!t) break;
      ArtCache::drawFitted(r, t, box, alpha);
      break;
    }
  }
}

}  // namespace dd::sdl
