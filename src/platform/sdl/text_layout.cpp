#include "platform/sdl/text_layout.h"

#include <cmath>

namespace dd::sdl {

namespace {

int wrappedAlignOf(TextAlign align) {
  switch (align) {
    case TextAlign::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Left:
      break;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

PlacedText placeText(TextCache& texts, const TextRequest& request, TextStyle style, float scale) {
  const SDL_FRect& box = request.box;
  const TextAlign align = request.align;
  style.align = wrappedAlignOf(align);
  if (request.wrap) {
    style.wrapWidth = box.w;
  } else {
    style.fitW = box.w;
    style.fitH = box.h;
  }
  PlacedText placed;
  placed.image = texts.get(request.key, request.text, style, scale);
  if (!placed.image.texture) return placed;
  float w = placed.image.w, h = placed.image.h;
  // The cache fits a text to its box; should even the smallest size not fit, draw it narrower
  // rather than cut it off.
  if (!request.wrap && box.w > 0 && w > box.w) {
    h *= box.w / w;
    w = box.w;
  }
  float x = box.x;
  if (align == TextAlign::Center) x = box.x + (box.w - w) / 2;
  if (align == TextAlign::Right) x = box.x + box.w - w;
  float y = request.wrap ? box.y : box.y + (box.h - h) / 2;  // a fitted text of several lines too
  placed.dst = SDL_FRect{std::round(x * scale) / scale, std::round(y * scale) / scale, w, h};
  placed.clipped = request.clip;
  if (request.clip)
    placed.clip =
        SDL_Rect{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
                 static_cast<int>(std::ceil(box.w)) + 1, static_cast<int>(std::ceil(box.h)) + 1};
  return placed;
}

}  // namespace dd::sdl
