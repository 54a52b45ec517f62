/*
 * Draws each frame either whole or only inside the rectangles that changed. render() lists the
 * items, has planLayer() choose those for the static layer, rebuilds that layer if its key is new,
 * then compares what lies over it with the record of the last frame. present() must follow
 * render(), because it reads the rectangles left in dirty_. Items and clips are painted over the
 * layer in that order on both paths.
 */
#include "platform/sdl/stage_renderer.h"

#include <cmath>

#include "platform/sdl/backdrop.h"
#include "platform/sdl/clip_drawing.h"
#include "platform/sdl/drawing_basics.h"
#include "platform/sdl/layer_plan.h"

namespace dd::sdl {

void StageRenderer::render() {
  const float scale = window_.scale();
  changes_.beginFrame();
  makeDrawnItems(stage_, texts_, scale, items_);
  LayerPlan plan = planLayer(items_, changes_, stage_.frame(), scale,
                             SDL_Point{window_.stageW(), window_.stageH()});
  inLayer_ = std::move(plan.inLayer);
  const std::string& key = plan.key;
  if (!layer_.holds(key)) drawLayer(key, scale);
  // Asked again after drawLayer(), which leaves the layer without a key when it fails.
  const bool haveLayer = layer_.holds(key);
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(window_.renderer(), &outW, &outH);
  std::vector<Shown> now = haveLayer ? shownOverLayer() : std::vector<Shown>{};
  // Redrawing in parts builds on the last frame's pixels, so they must still exist and show the
  // same layer at the same output size.
  const bool whole = wholeNext_ || !haveLayer || !window_.keepsDrawnPixels() ||
                     key != shownLayer_ || outW != shownW_ || outH != shownH_;
  // Left empty by a whole redraw, which makes present() show the full window.
  dirty_.clear();
  if (whole) {
    drawWhole(haveLayer, scale);
  } else {
    dirty_ = dirtyRegions(shown_, now, SDL_Rect{0, 0, window_.stageW(), window_.stageH()});
    for (const SDL_Rect& rect : dirty_) drawWithin(rect, now, scale);
  }
  wholeNext_ = false;
  shown_ = std::move(now);
  shownLayer_ = haveLayer ? key : std::string();
  shownW_ = outW;
  shownH_ = outH;
  changes_.drawn();
  drawnScale_ = scale;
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
  // A layer of 1200 x 900 in an output of 1300 x 900 leaves bars, so the old pixels there are
  // cleared.
  if (!haveLayer || outW != layer_.width() || outH != layer_.height()) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);  // the letterbox
  }
  if (haveLayer) {
    layer_.compose(static_cast<float>(window_.stageW()), static_cast<float>(window_.stageH()));
  } else {  // no layer to be had: everything, every frame
    drawPitch(window_);
    drawTitleBar(window_, texts_, stage_.screen(), scale);
    // Marks each item as outside the layer, so the loop below paints them all.
    inLayer_.assign(items_.size(), false);
  }
  for (const DrawnItem& d : items_)
    if (!inLayer_[d.index]) painter_.paint(d, scale);
  drawClips(r, art_, stage_, scale);
}

std::vector<Shown> StageRenderer::shownOverLayer() const {
  std::vector<Shown> now;
  for (const DrawnItem& d : items_)
    if (!inLayer_[d.index]) now.push_back(Shown{d.bounds, d.index, 0, d.revision});
  for (const auto& clip : stage_.clips()) {
    if (!clip->onStage()) continue;
    auto frame = clipFrame(stage_, *clip);
    if (!frame) continue;
    // An index one past the last item marks a clip; drawWithin() skips these entries and leaves
    // them to drawClips(). The serial and frame number tell one clip picture from another.
    now.push_back(Shown{toFRect(*frame), items_.size(), clip->serial(),
                        static_cast<std::uint64_t>(clip->currentFrame())});
  }
  return now;
}

void StageRenderer::drawWithin(const SDL_Rect& rect, const std::vector<Shown>& now, float scale) {
  SDL_Renderer* r = window_.renderer();
  SDL_RenderSetClipRect(r, &rect);
  painter_.clipAllTo(&rect);
  // The layer's pixels replace the old ones inside the rectangle, which wipes out whatever moved
  // or vanished.
  layer_.compose(static_cast<float>(window_.stageW()), static_cast<float>(window_.stageH()));
  const SDL_FRect area = toFRect(rect);
  for (const Shown& shown : now)
    if (shown.item < items_.size() && SDL_HasIntersectionF(&shown.bounds, &area))
      painter_.paint(items_[shown.item], scale);
  drawClips(r, art_, stage_, scale, &rect);
  painter_.clipAllTo(nullptr);
  // The clip stays set on the renderer until lifted, and would cut off later drawing.
  SDL_RenderSetClipRect(r, nullptr);
}

void StageRenderer::drawLayer(const std::string& key, float scale) {
  const int w = static_cast<int>(std::lround(window_.stageW() * scale));
  const int h = static_cast<int>(std::lround(window_.stageH() * scale));
  if (!layer_.begin(w, h, scale)) {
    // begin() may fail at any step, so the window is made the target again before render() falls
    // back to drawing everything.
    SDL_SetRenderTarget(window_.renderer(), nullptr);
    return;
  }
  drawLayerPitch(window_, w, h, scale);
  drawTitleBar(window_, texts_, stage_.screen(), scale);
  for (const DrawnItem& d : items_)
    if (inLayer_[d.index]) painter_.paint(d, scale);
  layer_.end(key);
}

}  // namespace dd::sdl
