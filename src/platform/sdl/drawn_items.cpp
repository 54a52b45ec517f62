#include "platform/sdl/drawn_items.h"

#include <string>
#include <string_view>

#include "platform/sdl/drawing_basics.h"
#include "platform/sdl/house_look.h"

namespace dd::sdl {

namespace {

bool showsText(ItemKind kind) {
  return kind == ItemKind::Label || kind == ItemKind::Text || kind == ItemKind::Button;
}

PlacedText placeWords(const Stage& stage, TextCache& texts, const DrawnItem& d, float scale) {
  const Item& item = *d.item;
  // A named instance keeps one text texture wherever it shows; a fixed caption has its
  // screen's own.
  const std::string key =
      d.named ? item.name : "#" + std::to_string(stage.frame()) + ":" + std::to_string(d.index);
  TextStyle style{item.size, Weight::Regular, parseColor(item.color, look::kText), 0,
                  TTF_WRAPPED_ALIGN_LEFT};
  if (item.kind != ItemKind::Button) {
    const bool field = item.kind == ItemKind::Text;
    const std::string& words = field ? stage.text(item.name) : item.text;
    return placeText(texts, {key, words, d.box, item.align, item.wrap, field}, style, scale);
  }
  style.weight = Weight::Bold;
  style.color = d.here ? look::kHereText : parseColor(item.color, look::kButtonText);
  // Captions sit in the middle unless the layout puts them right.
  const TextAlign align = item.align == TextAlign::Left ? TextAlign::Center : item.align;
  const SDL_FRect inner{d.box.x + 4, d.box.y, d.box.w - 8, d.box.h};
  return placeText(texts, {key, item.text, inner, align, item.wrap, false}, style, scale);
}

SDL_FRect boundsOf(const DrawnItem& d, float scale) {
  SDL_FRect b = d.box;
  if (d.item->kind == ItemKind::Button) b.h += 2;  // the shadow
  const PlacedText& t = d.text;
  if (t.clipped) {
    const SDL_FRect c = toFRect(t.clip);
    SDL_FRect cut;
    if (SDL_IntersectFRect(&t.dst, &c, &cut)) SDL_UnionFRect(&b, &cut, &b);
  } else if (t.image.texture) {
    SDL_UnionFRect(&b, &t.dst, &b);
  }
  // Half an output pixel of rounding on every side.
  const float m = 0.5f / scale;
  return SDL_FRect{b.x - m, b.y - m, b.w + 2 * m, b.h + 2 * m};
}

}  // namespace

void makeDrawnItems(const Stage& stage, TextCache& texts, float scale,
                    std::vector<DrawnItem>& records) {
  const auto& items = stage.screen().items;
  records.resize(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    DrawnItem& d = records[i];
    d.item = &item;
    d.index = i;
    d.named = !item.name.empty();
    const Point at = d.named ? stage.position(item.name) : Point{item.x, item.y};
    d.box = SDL_FRect{static_cast<float>(at.x), static_cast<float>(at.y),
                      static_cast<float>(item.w), static_cast<float>(item.h)};
    d.alpha = static_cast<float>(d.named ? stage.alpha(item.name) : item.alpha);
    d.revision = d.named ? stage.revisionOf(item.name) : 0;
    // The one button a screen places but never wires is its own in the bar.
    d.here = item.kind == ItemKind::Button && d.named && !stage.isWired(item.name);
    d.text = showsText(item.kind) ? placeWords(stage, texts, d, scale) : PlacedText{};
    d.bounds = boundsOf(d, scale);
  }
}

}  // namespace dd::sdl
