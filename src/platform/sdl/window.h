// The game window: a resizable window whose renderer shows a logical stage
// scaled to fit, letterboxed (a phone held in landscape).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dd::sdl {

struct Pixels {
  int w = 0, h = 0;
  std::vector<std::uint32_t> argb;  // row by row
};

class Window {
 public:
  // Throws StartupError when there is no display. `scale` sets the window to
  // that many pixels per stage pixel; 0 picks what fits the desktop.
  Window(int stageW, int stageH, const std::string& title, float scale = 0);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Destroys the renderer, and every texture it made, and makes another: what
  // a lost render device needs. False when none could be made (SDL_GetError says why).
  bool remakeRenderer();
  int stageW() const { return stageW_; }
  int stageH() const { return stageH_; }
  // Output pixels per stage pixel: text and art are rasterised at this scale.
  float scale() const;
  // A finger position as SDL reports it (normalised to the stage's viewport) in stage pixels.
  SDL_FPoint fingerToStage(float fx, float fy) const {
    return {fx * static_cast<float>(stageW_), fy * static_cast<float>(stageH_)};
  }
  // Whether what is drawn stays in the window's pixels after presenting, so that a
  // frame may redraw only what changed: SDL's software renderer draws straight
  // into the window surface, and a browser keeps its WebGL buffer when asked to;
  // other renderers leave the back buffer undefined.
  bool keepsDrawnPixels() const { return software_ || keptPixels_; }
  // Whether frames are drawn by SDL's software renderer (see renderer_choice.h).
  bool software() const { return software_; }
  // Shows only these stage rectangles of what was drawn (keepsDrawnPixels() only).
  void presentRects(const std::vector<SDL_Rect>& stageRects);
  // What the renderer has drawn so far (before presenting).
  Pixels readPixels() const;

 private:
  // The renderer's stage scaling and blending, and which kind it is.
  void setUpRenderer();

  int stageW_, stageH_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  bool keptPixels_ = false;  // the platform keeps the buffer between presents
  std::vector<SDL_Rect> outputRects_;
};

}  // namespace dd::sdl
