#include "platform/sdl/window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "platform/sdl/render_device.h"
#include "platform/sdl/renderer_choice.h"
#include "platform/sdl/startup_error.h"

namespace dd::sdl {

namespace {
// The largest quarter step of the stage size that fits 90% of the desktop, 1x to 2x.
float startScale(int stageW, int stageH) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1.0f;
  float fit = std::min(0.9f * usable.w / stageW, 0.9f * usable.h / stageH);
  return std::clamp(std::floor(fit * 4) / 4, 1.0f, 2.0f);
}

bool driverAskedFor() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the hint or the environment variable
  return asked && *asked;
}

// Without a display server SDL quietly falls back to a driver that shows
// nothing, and the game would run in a window nobody sees: a driver without a
// screen is used only when asked for by name (the tests and dugout-shot do).
void requireDisplay() {
  if (driverAskedFor()) return;
#if defined(__linux__)
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    throw StartupError(
        "No display was found to open the game window (neither DISPLAY nor WAYLAND_DISPLAY is "
        "set).");
#endif
}

// Left to itself SDL probes every driver it knows, and a probe for a display
// server that is not there can print its own complaint (Wayland's client
// library does). Unless a driver was asked for, only the servers that the
// environment names are tried, in SDL's own order.
std::string driversOfTheEnvironment() {
  std::string list;
#if defined(__linux__)
  if (std::getenv("DISPLAY")) list = "x11";
  if (std::getenv("WAYLAND_DISPLAY")) list += list.empty() ? "wayland" : ",wayland";
#endif
  return list;
}

// The renderer that fits the machine (see renderer_choice.h), else whatever SDL can make.
SDL_Renderer* createRenderer(SDL_Window* window) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (chooseRenderer(asked ? asked : "", machineHasGpu()) == RendererKind::Software) {
    // Left on, SDL would open OpenGL just to ask whether it could back the window's
    // pixels with it, loading the very rasteriser the software renderer avoids.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)) return r;
  }
  if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return r;
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

void refuseInvisibleDriver() {
  std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driverAskedFor() || (driver != "offscreen" && driver != "dummy")) return;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  throw StartupError("No display was found to open the game window (only SDL's " +
                     std::string(driver) + " driver answered).");
}
}  // namespace

Window::Window(int stageW, int stageH, const std::string& title, float scale)
    : stageW_(stageW), stageH_(stageH) {
  requireDisplay();
  const bool asked = driverAskedFor();
  const std::string drivers = asked ? "" : driversOfTheEnvironment();
  if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  const bool opened = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (!drivers.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!opened)
    throw StartupError(std::string("No display was found to open the game window (") +
                       SDL_GetError() + ").");
  refuseInvisibleDriver();
  float s = scale > 0 ? scale : startScale(stageW, stageH);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(stageW * s), static_cast<int>(stageH * s),
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  keptPixels_ = keepDrawnPixels();
  if (window_) renderer_ = createRenderer(window_);
  if (!renderer_) {
    std::string why = SDL_GetError();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw StartupError("The game window could not be opened on this display (" + why + ").");
  }
  SDL_SetWindowMinimumSize(window_, stageW / 2, stageH / 2);
  setUpRenderer();
  watchRenderDevice();
}

void Window::setUpRenderer() {
  SDL_RenderSetLogicalSize(renderer_, stageW_, stageH_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
              std::string_view(info.name) == "software";
}

bool Window::remakeRenderer() {
  remakingRenderer([this] {
    SDL_DestroyRenderer(renderer_);
    renderer_ = createRenderer(window_);
  });
  if (renderer_) setUpRenderer();
  return renderer_ != nullptr;
}

void Window::presentRects(const std::vector<SDL_Rect>& stageRects) {
  if (!software_) {  // a kept buffer shows every pixel it holds
    SDL_RenderPresent(renderer_);
    return;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const float s = scale();
  // Where SDL puts the stage inside the output (its letterbox sums).
  const int offX = (w - static_cast<int>(std::ceil(stageW_ * s))) / 2;
  const int offY = (h - static_cast<int>(std::ceil(stageH_ * s))) / 2;
  outputRects_.clear();
  for (const SDL_Rect& r : stageRects) {
    // A pixel more on every side than the renderer's own rounding can reach.
    const int x0 = std::max(0, offX + static_cast<int>(std::floor(r.x * s)) - 1);
    const int y0 = std::max(0, offY + static_cast<int>(std::floor(r.y * s)) - 1);
    const int x1 = std::min(w, offX + static_cast<int>(std::ceil((r.x + r.w) * s)) + 1);
    const int y1 = std::min(h, offY + static_cast<int>(std::ceil((r.y + r.h) * s)) + 1);
    if (x1 > x0 && y1 > y0) outputRects_.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
  }
  SDL_RenderFlush(renderer_);
  if (!outputRects_.empty())
    SDL_UpdateWindowSurfaceRects(window_, outputRects_.data(),
                                 static_cast<int>(outputRects_.size()));
}

Window::~Window() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

float Window::scale() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  float s = std::min(static_cast<float>(w) / stageW_, static_cast<float>(h) / stageH_);
  return s > 0 ? s : 1.0f;
}

Pixels Window::readPixels() const {
  Pixels p;
  SDL_GetRendererOutputSize(renderer_, &p.w, &p.h);
  p.argb.resize(static_cast<std::size_t>(p.w) * p.h);
  // Read the whole output, letterbox included: drop the logical viewport for the read.
  SDL_Rect whole{0, 0, p.w, p.h};
  SDL_RenderSetLogicalSize(renderer_, 0, 0);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderReadPixels(renderer_, &whole, SDL_PIXELFORMAT_ARGB8888, p.argb.data(), p.w * 4);
  SDL_RenderSetLogicalSize(renderer_, stageW_, stageH_);
  return p;
}

}  // namespace dd::sdl
