/*
 * Rasterises SVG files into textures and draws them. A request is turned into a pixel size, looked
 * up in a map by art and size, and read from disk on a miss. The cache owns the textures, so
 * callers must not destroy them.
 */
#include "platform/sdl/art_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace dd::sdl {

ArtCache::~ArtCache() {
  for (auto& [key, t] : textures_)
    if (t) SDL_DestroyTexture(t);
}

void ArtCache::forgetTextures(SDL_Renderer* renderer) {
  renderer_ = renderer;
  // SDL frees textures along with their renderer, so destroying them here would be a second free.
  textures_.clear();
}

void ArtCache::drawFitted(SDL_Renderer* r, SDL_Texture* texture, const SDL_FRect& box,
                          double alpha) {
  int tw = 0, th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
  // A 100x50 texture in a 200x200 box gets fit = min(2, 4) = 2 and is drawn 200x100, 50 down from
  // the top.
  float fit = std::min(box.w / tw, box.h / th);
  SDL_FRect dst{box.x + (box.w - tw * fit) / 2, box.y + (box.h - th * fit) / 2, tw * fit, th * fit};
  SDL_SetTextureAlphaMod(texture,
                         static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
  SDL_RenderCopyF(r, texture, nullptr, &dst);
}

SDL_Texture* ArtCache::get(const std::string& art, float w, float h, float scale) {
  // Rounded pixels form the key, so nearby scales can share a texture; tiny art still gets one
  // pixel.
  int pw = std::max(1, static_cast<int>(std::lround(w * scale)));
  int ph = std::max(1, static_cast<int>(std::lround(h * scale)));
  auto key = std::make_tuple(art, pw, ph);
  auto it = textures_.find(key);
  if (it != textures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  std::string file = (dir_ / (art + ".svg")).string();
  if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
    if (SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, pw, ph)) {
      texture = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_FreeSurface(s);
      ++rasterised_;
    }
    SDL_RWclose(rw);
  }
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  // A failure is kept too, so a bad file is tried once, not every frame.
  textures_.emplace(key, texture);
  return texture;
}

}  // namespace dd::sdl
