// SVG art from assets/art/<art>.svg, rasterised at the size it is drawn and kept.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

namespace dd::sdl {

class ArtCache {
 public:
  ArtCache(SDL_Renderer* renderer, std::filesystem::path artDir)
      : renderer_(renderer), dir_(std::move(artDir)) {}
  ~ArtCache();
  ArtCache(const ArtCache&) = delete;
  ArtCache& operator=(const ArtCache&) = delete;

  // The art at w x h stage pixels, rasterised for `scale` output pixels per
  // stage pixel; null when the art cannot be read.
  SDL_Texture* get(const std::string& art, float w, float h, float scale);

  // Draws `texture` into `box` as large as fits with its own shape, centred
  // (an SVG's default "meet"), at `alpha`.
  static void drawFitted(SDL_Renderer* r, SDL_Texture* texture, const SDL_FRect& box, double alpha);

  // The renderer that made every texture here was destroyed, and they with it:
  // forgets them, and the art that could not be read, which is tried once more;
  // the next are made with `renderer`.
  void forgetTextures(SDL_Renderer* renderer);

  std::size_t rasterised() const { return rasterised_; }

 private:
  SDL_Renderer* renderer_;
  std::filesystem::path dir_;
  std::map<std::tuple<std::string, int, int>, SDL_Texture*> textures_;
  std::size_t rasterised_ = 0;
};

}  // namespace dd::sdl
