#include "platform/sdl/static_layer.h"

namespace dd::sdl {

namespace {
// The window's own format where it has one: copying the layer is then a plain
// copy of rows, not a conversion of every pixel. The layer is opaque, so a
// format without alpha holds it whole.
Uint32 windowFormat(SDL_Renderer* renderer) {
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : 0;
  return format == SDL_PIXELFORMAT_UNKNOWN ? static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888) : format;
}
}  // namespace

Uint32 StaticLayer::pixelFormat() const {
  return windowFormat(renderer_);
}

StaticLayer::~StaticLayer() {
  if (texture_) SDL_DestroyTexture(texture_);
}

void StaticLayer::forgetTexture(SDL_Renderer* renderer) {
  renderer_ = renderer;
  texture_ = nullptr;
  w_ = h_ = 0;
  key_.clear();
}

bool StaticLayer::begin(int w, int h, float scale) {
  key_.clear();
  if (!allowed_) return false;
  if (!texture_ || w != w_ || h != h_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, pixelFormat(), SDL_TEXTUREACCESS_TARGET, w, h);
    w_ = w;
    h_ = h;
    if (!texture_) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  }
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) return false;
  SDL_RenderSetScale(renderer_, scale, scale);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  return true;
}

void StaticLayer::end(std::string key) {
  SDL_SetRenderTarget(renderer_, nullptr);
  key_ = std::move(key);
  ++built_;
}

void StaticLayer::compose(float stageW, float stageH) {
  SDL_FRect whole{0, 0, stageW, stageH};
  SDL_RenderCopyF(renderer_, texture_, nullptr, &whole);
}

}  // namespace dd::sdl
