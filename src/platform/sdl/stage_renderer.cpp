#include "platform/sdl/stage_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/clip_drawing.h"
#include "platform/sdl/paint.h"

namespace dd::sdl {

namespace {

// The house look, used where the layout leaves a colour open.
constexpr SDL_Color kPitchTop{24, 84, 52, 255};
constexpr SDL_Color kPitchBottom{10, 38, 25, 255};
constexpr SDL_Color kTitleBar{8, 28, 18, 255};
constexpr SDL_Color kTitleRule{242, 200, 75, 255};
constexpr SDL_Color kText{236, 242, 236, 255};
constexpr SDL_Color kButton{46, 125, 79, 255};
constexpr SDL_Color kButtonText{255, 255, 255, 255};
constexpr SDL_Color kHereButton{242, 200, 75, 255};
constexpr SDL_Color kHereText{11, 42, 26, 255};
constexpr SDL_Color kPanel{0, 0, 0, 70};
constexpr float kTitleHeight = 40;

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

int alignOf(const std::string& align) {
  if (align == "center") return TTF_WRAPPED_ALIGN_CENTER;
  if (align == "right") return TTF_WRAPPED_ALIGN_RIGHT;
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

std::string StageRenderer::sceneKey() const {
  const FrameLayout& screen = stage_.screen();
  std::string key = std::to_string(stage_.frame()) + '|' + std::to_string(window_.scale()) + '|';
  for (const auto& item : screen.items) {
    if (item.name.empty()) continue;
    Point p = stage_.position(item.name);
    key += item.name + '=' + stage_.text(item.name) + '@' + std::to_string(p.x) + ',' +
           std::to_string(p.y) + '~' + std::to_string(stage_.alpha(item.name));
    // A button's colour says whether it is wired ("you are here" when not).
    if (item.kind == ItemKind::Button) key += stage_.isWired(item.name) ? "+w" : "-w";
    key += ';';
  }
  for (const auto& clip : stage_.clips())
    if (clip->onStage())
      key += clip->className() + '#' + std::to_string(clip->currentFrame()) + '@' +
             std::to_string(clip->x()) + ',' + std::to_string(clip->y()) + ';';
  return key;
}

void StageRenderer::render() {
  SDL_Renderer* r = window_.renderer();
  drawnKey_ = sceneKey();
  float scale = window_.scale();
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);  // the letterbox
  drawBackground();
  drawTitle(scale);
  const auto& items = stage_.screen().items;
  for (std::size_t i = 0; i < items.size(); ++i) drawItem(items[i], i, scale);
  drawClips(r, art_, stage_, scale);
}

void StageRenderer::drawBackground() {
  float w = static_cast<float>(window_.stageW()), h = static_cast<float>(window_.stageH());
  SDL_Vertex v[4] = {{{0, 0}, kPitchTop, {0, 0}},
                     {{w, 0}, kPitchTop, {0, 0}},
                     {{w, h}, kPitchBottom, {0, 0}},
                     {{0, h}, kPitchBottom, {0, 0}}};
  int order[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(window_.renderer(), nullptr, v, 4, order, 6);
}

void StageRenderer::drawTitle(float scale) {
  if (!stage_.screen().titleBar) return;
  SDL_Renderer* r = window_.renderer();
  float w = static_cast<float>(window_.stageW());
  SDL_SetRenderDrawColor(r, kTitleBar.r, kTitleBar.g, kTitleBar.b, kTitleBar.a);
  SDL_FRect bar{0, 0, w, kTitleHeight};
  SDL_RenderFillRectF(r, &bar);
  SDL_SetRenderDrawColor(r, kTitleRule.r, kTitleRule.g, kTitleRule.b, kTitleRule.a);
  SDL_FRect rule{0, kTitleHeight - 2, w, 2};
  SDL_RenderFillRectF(r, &rule);
  TextStyle style{20, Weight::Bold, kText, 0, TTF_WRAPPED_ALIGN_CENTER};
  TextImage title = texts_.get("#title", stage_.screen().title, style, scale);
  if (!title.texture) return;
  SDL_FRect dst{(w - title.w) / 2, (kTitleHeight - 2 - title.h) / 2, title.w, title.h};
  SDL_RenderCopyF(r, title.texture, nullptr, &dst);
}

void StageRenderer::drawText(const std::string& key, const std::string& text, const Item& item,
                             const SDL_FRect& box, TextStyle style, float alpha, float scale,
                             bool clip) {
  style.align = alignOf(item.align);
  if (item.wrap) {
    style.wrapWidth = box.w;
  } else {
    style.fitW = box.w;
    style.fitH = box.h;
  }
  TextImage img = texts_.get(key, text, style, scale);
  if (!img.texture) return;
  float w = img.w, h = img.h;
  // The cache fits a text to its box; should even the smallest size not fit, draw it narrower
  // rather than cut it off.
  if (!item.wrap && box.w > 0 && w > box.w) {
    h *= box.w / w;
    w = box.w;
  }
  float x = box.x;
  if (item.align == "center") x = box.x + (box.w - w) / 2;
  if (item.align == "right") x = box.x + box.w - w;
  float y = item.wrap ? box.y : box.y + (box.h - h) / 2;  // a fitted text of several lines too
  SDL_Renderer* r = window_.renderer();
  if (clip) {
    SDL_Rect c{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
               static_cast<int>(std::ceil(box.w)) + 1, static_cast<int>(std::ceil(box.h)) + 1};
    SDL_RenderSetClipRect(r, &c);
  }
  SDL_SetTextureAlphaMod(img.texture, toByte(alpha));
  SDL_FRect dst{std::round(x * scale) / scale, std::round(y * scale) / scale, w, h};
  SDL_RenderCopyF(r, img.texture, nullptr, &dst);
  if (clip) SDL_RenderSetClipRect(r, nullptr);
}

void StageRenderer::drawItem(const Item& item, std::size_t index, float scale) {
  SDL_Renderer* r = window_.renderer();
  const bool named = !item.name.empty();
  const std::string key =
      named ? item.name : "#" + std::to_string(stage_.frame()) + ":" + std::to_string(index);
  const float alpha = static_cast<float>(named ? stage_.alpha(item.name) : item.alpha);
  Point at = named ? stage_.position(item.name) : Point{item.x, item.y};
  SDL_FRect box{static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(item.w),
                static_cast<float>(item.h)};
  TextStyle style{item.size, Weight::Regular, parseColor(item.color, kText), 0,
                  TTF_WRAPPED_ALIGN_LEFT};

  switch (item.kind) {
    case ItemKind::Box:
      fillRoundedRect(r, box, 8, withAlpha(parseColor(item.bg, kPanel), alpha));
      break;
    case ItemKind::Label:
    case ItemKind::Text: {
      if (!item.bg.empty())
        fillRoundedRect(r, box, 6, withAlpha(parseColor(item.bg, kPanel), alpha));
      const std::string& text = item.kind == ItemKind::Text ? stage_.text(item.name) : item.text;
      drawText(key, text, item, box, style, alpha, scale, item.kind == ItemKind::Text);
      break;
    }
    case ItemKind::Button: {
      // The one button a screen places but never wires is its own in the bar: "you are here".
      const bool here = named && !stage_.isWired(item.name);
      SDL_Color fill = here ? kHereButton : parseColor(item.bg, kButton);
      float radius = std::min(10.0f, box.h / 3);
      SDL_FRect shadow{box.x, box.y + 2, box.w, box.h};
      fillRoundedRect(r, shadow, radius, withAlpha(darker(fill, 0.55f), alpha));
      fillRoundedRect(r, box, radius, withAlpha(fill, alpha));
      style.weight = Weight::Bold;
      style.color = here ? kHereText : parseColor(item.color, kButtonText);
      Item centred = item;
      if (centred.align == "left") centred.align = "center";  // captions sit in the middle
      SDL_FRect inner{box.x + 4, box.y, box.w - 8, box.h};
      drawText(key, item.text, centred, inner, style, alpha, scale, false);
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
