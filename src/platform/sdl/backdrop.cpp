/*
 * Paints what lies behind a screen's items: the pitch gradient and, where the layout asks for it,
 * the title bar. Both work in stage units under the renderer's current scale. The layer version
 * has a quicker path for the software renderer, which leaves that scale for a while to work in
 * output pixels and must put it back.
 */
#include "platform/sdl/backdrop.h"

#include <vector>

#include "platform/sdl/house_look.h"

namespace dd::sdl {

void drawPitch(Window& window, float width) {
  float w = width > 0 ? width : static_cast<float>(window.stageW());
  float h = static_cast<float>(window.stageH());
  SDL_Vertex v[4] = {{{0, 0}, look::kPitchTop, {0, 0}},
                     {{w, 0}, look::kPitchTop, {0, 0}},
                     {{w, h}, look::kPitchBottom, {0, 0}},
                     {{0, h}, look::kPitchBottom, {0, 0}}};
  // Two triangles share the corner 0 to 2 diagonal; the top and bottom vertex pairs each have one
  // colour, so colour changes with height alone.
  int order[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(window.renderer(), nullptr, v, 4, order, 6);
}

void drawLayerPitch(Window& window, int w, int h, float scale) {
  // The pitch's gradient runs top to bottom: every row is a single colour. The
  // software renderer shades a triangle pixel by pixel, so it shades a narrow
  // strip, reads back its first column, and fills each run of rows of one colour.
  constexpr float kStrip = 8;
  if (!window.software()) return drawPitch(window);
  SDL_Renderer* r = window.renderer();
  std::vector<Uint32> column(static_cast<std::size_t>(h));
  SDL_Rect left{0, 0, 1, h};
  drawPitch(window, kStrip);
  // The pitch of 4 bytes is one ARGB pixel, matching the one-pixel-wide column. If the read fails,
  // the whole gradient is drawn the slow way.
  if (SDL_RenderReadPixels(r, &left, SDL_PIXELFORMAT_ARGB8888, column.data(), 4) != 0)
    return drawPitch(window);
  // `w`, `h` and the column's rows are output pixels, so the fills need a scale of 1.
  SDL_RenderSetScale(r, 1, 1);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  // Rows coloured A A B B B become two fills, rows 0 to 1 and 2 to 4. `next` starts at `y`, whose
  // colour matches itself, so each pass advances at least one row.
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

void drawTitleBar(Window& window, TextCache& texts, const FrameLayout& screen, float scale) {
  if (!screen.titleBar) return;
  using namespace look;
  SDL_Renderer* r = window.renderer();
  float w = static_cast<float>(window.stageW());
  SDL_SetRenderDrawColor(r, kTitleBar.r, kTitleBar.g, kTitleBar.b, kTitleBar.a);
  SDL_FRect bar{0, 0, w, kTitleHeight};
  SDL_RenderFillRectF(r, &bar);
  SDL_SetRenderDrawColor(r, kTitleRule.r, kTitleRule.g, kTitleRule.b, kTitleRule.a);
  SDL_FRect rule{0, kTitleHeight - 2, w, 2};
  SDL_RenderFillRectF(r, &rule);
  TextStyle style{20, Weight::Bold, kText, 0, TTF_WRAPPED_ALIGN_CENTER};
  TextImage title = texts.get("#title", screen.title, style, scale);
  if (!title.texture) return;
  // The bottom 2 units belong to the rule, so the title is centred in the height above it.
  SDL_FRect dst{(w - title.w) / 2, (kTitleHeight - 2 - title.h) / 2, title.w, title.h};
  SDL_RenderCopyF(r, title.texture, nullptr, &dst);
}

}  // namespace dd::sdl
