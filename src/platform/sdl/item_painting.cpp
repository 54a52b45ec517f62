#include "platform/sdl/item_painting.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/house_look.h"
#include "platform/sdl/paint.h"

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

bool showsText(ItemKind kind) {
  return kind == ItemKind::Label || kind == ItemKind::Text || kind == ItemKind::Button;
}

}  // namespace

ItemPainter::Look ItemPainter::lookOf(const Item& item) const {
  const bool named = !item.name.empty();
  Point at = named ? stage_.position(item.name) : Point{item.x, item.y};
  return Look{static_cast<float>(named ? stage_.alpha(item.name) : item.alpha),
              SDL_FRect{static_cast<float>(at.x), static_cast<float>(at.y),
                        static_cast<float>(item.w), static_cast<float>(item.h)}};
}

bool ItemPainter::isHere(const Item& item) const {
  // The one button a screen places but never wires is its own in the bar: "you are here".
  return !item.name.empty() && !stage_.isWired(item.name);
}

SDL_FRect ItemPainter::boundsOf(const Item& item, std::size_t index, float scale) {
  const SDL_FRect box = lookOf(item).box;
  SDL_FRect b = box;
  if (item.kind == ItemKind::Button) b.h += 2;  // the shadow
  if (showsText(item.kind)) {
    PlacedText t = placeText(item, index, box, scale);
    if (t.clipped) {
      const SDL_FRect c = toFRect(t.clip);
      SDL_FRect cut;
      if (SDL_IntersectFRect(&t.dst, &c, &cut)) SDL_UnionFRect(&b, &cut, &b);
    } else if (t.image.texture) {
      SDL_UnionFRect(&b, &t.dst, &b);
    }
  }
  // Half an output pixel of rounding on every side.
  const float m = 0.5f / scale;
  return SDL_FRect{b.x - m, b.y - m, b.w + 2 * m, b.h + 2 * m};
}

PlacedText ItemPainter::placeText(const Item& item, std::size_t index, const SDL_FRect& box,
                                  float scale) {
  // A named instance keeps one text texture wherever it shows; a fixed caption has its
  // screen's own.
  const std::string key = item.name.empty()
                              ? "#" + std::to_string(stage_.frame()) + ":" + std::to_string(index)
                              : item.name;
  TextStyle style{item.size, Weight::Regular, parseColor(item.color, look::kText), 0,
                  TTF_WRAPPED_ALIGN_LEFT};
  if (item.kind != ItemKind::Button) {
    const bool field = item.kind == ItemKind::Text;
    const std::string& text = field ? stage_.text(item.name) : item.text;
    return dd::sdl::placeText(texts_, {key, text, box, item.align, item.wrap, field}, style, scale);
  }
  style.weight = Weight::Bold;
  style.color = isHere(item) ? look::kHereText : parseColor(item.color, look::kButtonText);
  // Captions sit in the middle unless the layout puts them right.
  const std::string_view align = item.align == "left" ? "center" : std::string_view(item.align);
  const SDL_FRect inner{box.x + 4, box.y, box.w - 8, box.h};
  return dd::sdl::placeText(texts_, {key, item.text, inner, align, item.wrap, false}, style, scale);
}

bool ItemPainter::clipTo(const SDL_Rect* own) {
  SDL_Renderer* r = window_.renderer();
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

void ItemPainter::paint(const Item& item, std::size_t index, float scale) {
  using namespace look;
  SDL_Renderer* r = window_.renderer();
  const Look look = lookOf(item);
  const SDL_FRect& box = look.box;
  const float alpha = look.alpha;
  // Nothing of a transparent item or one off the stage shows: its art is not even made
  // (the home screen holds seven moods and seven chests and shows one of each).
  const SDL_FRect stageBox{0, 0, static_cast<float>(window_.stageW()),
                           static_cast<float>(window_.stageH())};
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
      drawText(placeText(item, index, box, scale), alpha);
      break;
    case ItemKind::Button: {
      SDL_Color fill = isHere(item) ? kHereButton : parseColor(item.bg, kButton);
      float radius = std::min(10.0f, box.h / 3);
      SDL_FRect shadow{box.x, box.y + 2, box.w, box.h};
      fillRoundedRect(r, shadow, radius, withAlpha(darker(fill, 0.55f), alpha));
      fillRoundedRect(r, box, radius, withAlpha(fill, alpha));
      drawText(placeText(item, index, box, scale), alpha);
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
