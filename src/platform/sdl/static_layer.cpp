#include "platform/sdl/static_layer.h"

namespace dd::sdl {

StaticLayer::~StaticLayer() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool StaticLayer::begin(int w, int h, float scale) {
  key_.clear();
  if (!texture_ || w != w_ || h != h_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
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
