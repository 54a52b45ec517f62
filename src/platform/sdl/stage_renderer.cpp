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
  for (const auto& item : screen.items)
    if (!item.name.empty())
      key += item.name + '=' + stage_.text(item.name) + '@' + stateOf(item) + ';';
  for (const auto& clip : stage_.clips())
    if (clip->onStage()) key += clipKey(*clip) + ';';
  return key;
}

void StageRenderer::render() {
  drawnKey_ = sceneKey();
  const float scale = window_.scale();
  const std::string key = planLayer(scale);
  if (!layer_.holds(key)) drawLayer(key, scale);
  const bool haveLayer = layer_.holds(key);
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(window_.renderer(), &outW, &outH);
  std::vector<Shown> now = haveLayer ? shownOverLayer(scale) : std::vector<Shown>{};
  const bool whole = wholeNext_ || !haveLayer || !window_.keepsDrawnPixels() ||
                     key != shownLayer_ || outW != shownW_ || outH != shownH_;
  dirty_.clear();
  if (whole) {
    drawWhole(haveLayer, scale);
  } else {
    dirty_ = differences(now);
    for (const SDL_Rect& rect : dirty_) drawWithin(rect, now, scale);
  }
  wholeNext_ = false;
  shown_ = std::move(now);
  shownLayer_ = haveLayer ? key : std::string();
  shownW_ = outW;
  shownH_ = outH;
}

void StageRenderer::present() {
  if (dirty_.empty())
    SDL_RenderPresent(window_.renderer());
  else
    window_.presentRects(dirty_);
}

void StageRenderer::drawWhole(bool haveLayer, float scale) {
  SDL_Renderer* r = window_.renderer();
  // The layer covers every pixel unless the window's shape leaves bars beside the stage.
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(r, &outW, &outH);
  if (!haveLayer || outW != layer_.width() || outH != layer_.height()) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);  // the letterbox
  }
  const auto& items = stage_.screen().items;
  if (haveLayer) {
    layer_.compose(static_cast<float>(window_.stageW()), static_cast<float>(window_.stageH()));
  } else {  // no layer to be had: everything, every frame
    drawBackground();
    drawTitle(scale);
    inLayer_.assign(items.size(), false);
  }
  for (std::size_t i = 0; i < items.size(); ++i)
    if (!inLayer_[i]) drawItem(items[i], i, scale);
  drawClips(r, art_, stage_, scale);
}

std::vector<StageRenderer::Shown> StageRenderer::shownOverLayer(float scale) {
  std::vector<Shown> now;
  const auto& items = stage_.screen().items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (inLayer_[i]) continue;
    const Item& item = items[i];
    std::string key;
    if (!item.name.empty()) {
      key = stage_.text(item.name) + '@' + stateOf(item);
    }
    now.push_back(Shown{std::move(key), boundsOf(item, i, scale), i});
  }
  for (const auto& clip : stage_.clips()) {
    if (!clip->onStage()) continue;
    auto frame = clipFrame(stage_, *clip);
    if (!frame) continue;
    now.push_back(Shown{clipKey(*clip),
                        SDL_FRect{static_cast<float>(frame->x), static_cast<float>(frame->y),
                                  static_cast<float>(frame->w), static_cast<float>(frame->h)},
                        items.size()});
  }
  return now;
}

std::vector<SDL_Rect> StageRenderer::differences(const std::vector<Shown>& now) const {
  std::vector<SDL_Rect> rects;
  const SDL_Rect stageRect{0, 0, window_.stageW(), window_.stageH()};
  auto add = [&](const SDL_FRect& b) {
    // Whole stage pixels, one more on every side for the edges' anti-aliasing.
    const int x0 = static_cast<int>(std::floor(b.x)) - 1,
              y0 = static_cast<int>(std::floor(b.y)) - 1;
    const int x1 = static_cast<int>(std::ceil(b.x + b.w)) + 1;
    const int y1 = static_cast<int>(std::ceil(b.y + b.h)) + 1;
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0}, cut;
    if (SDL_IntersectRect(&r, &stageRect, &cut)) rects.push_back(cut);
  };
  const std::size_t n = std::max(now.size(), shown_.size());
  for (std::size_t i = 0; i < n; ++i) {
    const Shown* was = i < shown_.size() ? &shown_[i] : nullptr;
    const Shown* is = i < now.size() ? &now[i] : nullptr;
    if (was && is && was->key == is->key && was->item == is->item) continue;
    if (was) add(was->bounds);
    if (is) add(is->bounds);
  }
  // Overlapping rectangles become one, so nothing is drawn twice over itself.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t a = 0; a < rects.size() && !merged; ++a)
      for (std::size_t b = a + 1; b < rects.size() && !merged; ++b)
        if (SDL_HasIntersection(&rects[a], &rects[b])) {
          SDL_UnionRect(&rects[a], &rects[b], &rects[a]);
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(b));
          merged = true;
        }
  }
  constexpr std::size_t kMostRects = 8;
  if (rects.size() > kMostRects) {
    for (std::size_t k = 1; k < rects.size(); ++k) SDL_UnionRect(&rects[0], &rects[k], &rects[0]);
    rects.resize(1);
  }
  return rects;
}

void StageRenderer::drawWithin(const SDL_Rect& rect, const std::vector<Shown>& now, float scale) {
  SDL_Renderer* r = window_.renderer();
  SDL_RenderSetClipRect(r, &rect);
  frameClip_ = &rect;
  layer_.compose(static_cast<float>(window_.stageW()), static_cast<float>(window_.stageH()));
  const SDL_FRect area{static_cast<float>(rect.x), static_cast<float>(rect.y),
                       static_cast<float>(rect.w), static_cast<float>(rect.h)};
  const auto& items = stage_.screen().items;
  for (const Shown& shown : now)
    if (shown.item < items.size() && SDL_HasIntersectionF(&shown.bounds, &area))
      drawItem(items[shown.item], shown.item, scale);
  drawClips(r, art_, stage_, scale, &rect);
  frameClip_ = nullptr;
  SDL_RenderSetClipRect(r, nullptr);
}

bool StageRenderer::clipTo(const SDL_Rect* own) {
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

void StageRenderer::drawLayer(const std::string& key, float scale) {
  const int w = static_cast<int>(std::lround(window_.stageW() * scale));
  const int h = static_cast<int>(std::lround(window_.stageH() * scale));
  if (!layer_.begin(w, h, scale)) {
    SDL_SetRenderTarget(window_.renderer(), nullptr);
    return;
  }
  drawLayerBackground(w, h, scale);
  drawTitle(scale);
  const auto& items = stage_.screen().items;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (inLayer_[i]) drawItem(items[i], i, scale);
  layer_.end(key);
}

std::string StageRenderer::stateOf(const Item& item) const {
  Point p = stage_.position(item.name);
  std::string state = std::to_string(p.x) + ',' + std::to_string(p.y) + '~' +
                      std::to_string(stage_.alpha(item.name));
  // A button's colour says whether it is wired ("you are here" when not).
  if (item.kind == ItemKind::Button) state += stage_.isWired(item.name) ? "+w" : "-w";
  return state;
}

std::string StageRenderer::clipKey(const Clip& clip) {
  return clip.className() + '#' + std::to_string(clip.currentFrame()) + '@' +
         std::to_string(clip.x()) + ',' + std::to_string(clip.y());
}

void StageRenderer::noteChanges() {
  const auto& items = stage_.screen().items;
  const bool newVisit = stage_.frame() != visitFrame_ || stage_.entrySerial() != visitSerial_;
  if (newVisit) {
    visitFrame_ = stage_.frame();
    visitSerial_ = stage_.entrySerial();
    visitStart_.clear();
    changed_.clear();
    moved_.clear();
  }
  for (const auto& item : items) {
    if (item.name.empty() || item.kind == ItemKind::Text) continue;
    std::string state = stateOf(item);
    auto [at, first] = visitStart_.emplace(item.name, state);
    if (first || at->second == state || changed_.count(item.name)) continue;
    // Drawn every frame from now on, instead of drawing the layer anew for each change.
    changed_.insert(item.name);
    auto place = [](const std::string& st) { return st.substr(0, st.find('~')); };
    if (place(at->second) != place(state)) moved_.insert(item.name);
  }
}

std::string StageRenderer::planLayer(float scale) {
  noteChanges();
  const auto& items = stage_.screen().items;
  inLayer_.assign(items.size(), false);
  std::string key = std::to_string(stage_.frame()) + '|' + std::to_string(scale) + '|' +
                    std::to_string(window_.stageW()) + 'x' + std::to_string(window_.stageH());
  // An item drawn after one that changes, and overlapping it, is drawn every
  // frame too: the layer lies beneath everything drawn over it.
  std::vector<SDL_FRect> live;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    const bool named = !item.name.empty();
    bool drawnEachFrame = item.kind == ItemKind::Text || (named && changed_.count(item.name));
    SDL_FRect bounds = named && moved_.count(item.name) ? SDL_FRect{-1e6f, -1e6f, 2e6f, 2e6f}
                                                        // it may go anywhere
                                                        : boundsOf(item, i, scale);
    for (std::size_t k = 0; !drawnEachFrame && k < live.size(); ++k)
      drawnEachFrame = SDL_HasIntersectionF(&bounds, &live[k]);
    if (drawnEachFrame) {
      live.push_back(bounds);
      continue;
    }
    inLayer_[i] = true;
    key += ';' + std::to_string(i);
    if (named) key += '=' + stateOf(item);
  }
  return key;
}

SDL_FRect StageRenderer::boundsOf(const Item& item, std::size_t index, float scale) {
  ItemLook look = lookOf(item, index);
  SDL_FRect b = look.box;
  if (item.kind == ItemKind::Button) b.h += 2;  // the shadow
  if (item.kind == ItemKind::Label || item.kind == ItemKind::Text ||
      item.kind == ItemKind::Button) {
    PlacedText t = placeText(item, index, scale);
    if (t.clipped) {
      SDL_FRect c{static_cast<float>(t.clip.x), static_cast<float>(t.clip.y),
                  static_cast<float>(t.clip.w), static_cast<float>(t.clip.h)};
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

void StageRenderer::drawLayerBackground(int w, int h, float scale) {
  // The pitch's gradient runs top to bottom: every row is a single colour. The
  // software renderer shades a triangle pixel by pixel, so it shades a narrow
  // strip, and each run of rows of one colour is filled with it.
  constexpr float kStrip = 8;
  SDL_Renderer* r = window_.renderer();
  std::vector<Uint32> column(static_cast<std::size_t>(h));
  SDL_Rect left{0, 0, 1, h};
  if (!window_.software()) return drawBackground();
  drawBackground(kStrip);
  if (SDL_RenderReadPixels(r, &left, SDL_PIXELFORMAT_ARGB8888, column.data(), 4) != 0)
    return drawBackground();
  SDL_RenderSetScale(r, 1, 1);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  for (int y = 0, next = 0; y < h; y = next) {
    const Uint32 c = column[static_cast<std::size_t>(y)];
    while (next < h && column[static_cast<std::size_t>(next)] == c) ++next;
    SDL_SetRenderDrawColor(r, (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff, 255);
    SDL_Rect rows{0, y, w, next - y};
    SDL_RenderFillRect(r, &rows);
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_RenderSetScale(r, scale, scale);
}

void StageRenderer::drawBackground(float width) {
  float w = width > 0 ? width : static_cast<float>(window_.stageW());
  float h = static_cast<float>(window_.stageH());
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

StageRenderer::PlacedText StageRenderer::placeText(const std::string& key, const std::string& text,
                                                   const Item& item, const SDL_FRect& box,
                                                   TextStyle style, float scale, bool clip) {
  style.align = alignOf(item.align);
  if (item.wrap) {
    style.wrapWidth = box.w;
  } else {
    style.fitW = box.w;
    style.fitH = box.h;
  }
  PlacedText placed;
  placed.image = texts_.get(key, text, style, scale);
  if (!placed.image.texture) return placed;
  float w = placed.image.w, h = placed.image.h;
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
  placed.dst = SDL_FRect{std::round(x * scale) / scale, std::round(y * scale) / scale, w, h};
  placed.clipped = clip;
  if (clip)
    placed.clip =
        SDL_Rect{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
                 static_cast<int>(std::ceil(box.w)) + 1, static_cast<int>(std::ceil(box.h)) + 1};
  return placed;
}

StageRenderer::PlacedText StageRenderer::placeText(const Item& item, std::size_t index,
                                                   float scale) {
  ItemLook look = lookOf(item, index);
  TextStyle style{item.size, Weight::Regular, parseColor(item.color, kText), 0,
                  TTF_WRAPPED_ALIGN_LEFT};
  if (item.kind != ItemKind::Button) {
    const std::string& text = item.kind == ItemKind::Text ? stage_.text(item.name) : item.text;
    return placeText(look.key, text, item, look.box, style, scale, item.kind == ItemKind::Text);
  }
  const bool here = isHere(item);
  style.weight = Weight::Bold;
  style.color = here ? kHereText : parseColor(item.color, kButtonText);
  Item centred = item;
  if (centred.align == "left") centred.align = "center";  // captions sit in the middle
  SDL_FRect inner{look.box.x + 4, look.box.y, look.box.w - 8, look.box.h};
  return placeText(look.key, item.text, centred, inner, style, scale, false);
}

void StageRenderer::drawText(const PlacedText& text, float alpha) {
  if (!text.image.texture) return;
  SDL_Renderer* r = window_.renderer();
  if (text.clipped && !clipTo(&text.clip)) return;
  SDL_SetTextureAlphaMod(text.image.texture, toByte(alpha));
  SDL_RenderCopyF(r, text.image.texture, nullptr, &text.dst);
  if (text.clipped) clipTo(nullptr);
}

StageRenderer::ItemLook StageRenderer::lookOf(const Item& item, std::size_t index) const {
  const bool named = !item.name.empty();
  ItemLook look;
  look.key = named ? item.name : "#" + std::to_string(stage_.frame()) + ":" + std::to_string(index);
  look.alpha = static_cast<float>(named ? stage_.alpha(item.name) : item.alpha);
  Point at = named ? stage_.position(item.name) : Point{item.x, item.y};
  look.box = SDL_FRect{static_cast<float>(at.x), static_cast<float>(at.y),
                       static_cast<float>(item.w), static_cast<float>(item.h)};
  return look;
}

bool StageRenderer::isHere(const Item& item) const {
  // The one button a screen places but never wires is its own in the bar: "you are here".
  return !item.name.empty() && !stage_.isWired(item.name);
}

void StageRenderer::drawItem(const Item& item, std::size_t index, float scale) {
  SDL_Renderer* r = window_.renderer();
  const ItemLook look = lookOf(item, index);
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
      drawText(placeText(item, index, scale), alpha);
      break;
    case ItemKind::Button: {
      SDL_Color fill = isHere(item) ? kHereButton : parseColor(item.bg, kButton);
      float radius = std::min(10.0f, box.h / 3);
      SDL_FRect shadow{box.x, box.y + 2, box.w, box.h};
      fillRoundedRect(r, shadow, radius, withAlpha(darker(fill, 0.55f), alpha));
      fillRoundedRect(r, box, radius, withAlpha(fill, alpha));
      drawText(placeText(item, index, scale), alpha);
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
