#include "platform/sdl/text_cache.h"

#include <cmath>

namespace dd::sdl {

TextCache::~TextCache() {
  for (auto& [key, e] : entries_)
    if (e.image.texture) SDL_DestroyTexture(e.image.texture);
}

TextImage TextCache::get(const std::string& key, const std::string& text, const TextStyle& style,
                         float scale) {
  Entry& e = entries_[key];
  if (e.scale == scale && e.text == text && e.style == style && (e.image.texture || text.empty()))
    return e.image;
  if (e.image.texture) SDL_DestroyTexture(e.image.texture);
  e.image = {};
  e.text = text;
  e.style = style;
  e.scale = scale;
  if (text.empty()) return e.image;

  TTF_Font* font = fonts_.get(static_cast<int>(std::lround(style.px * scale)), style.weight);
  SDL_Surface* surface = nullptr;
  bool multiline = style.wrapWidth > 0 || text.find('\n') != std::string::npos;
  if (multiline) {
    TTF_SetFontWrappedAlign(font, style.align);
    surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), style.color,
                                             static_cast<Uint32>(std::lround(style.wrapWidth * scale)));
  } else {
    surface = TTF_RenderUTF8_Blended(font, text.c_str(), style.color);
  }
  if (!surface) return e.image;
  e.image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  e.image.w = static_cast<float>(surface->w) / scale;
  e.image.h = static_cast<float>(surface->h) / scale;
  SDL_FreeSurface(surface);
  if (e.image.texture) SDL_SetTextureBlendMode(e.image.texture, SDL_BLENDMODE_BLEND);
  ++rendered_;
  return e.image;
}

}  // namespace dd::sdl
