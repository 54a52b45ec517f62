/*
 * Keeps one texture per key and renders it again only when the text, style or scale differs. The
 * cache owns the textures: a get() that changes a key's content destroys the one handed out
 * before. rasterise() chooses size and line breaks in output pixels, and get() divides the result
 * by the scale to report stage pixels.
 */
#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <cmath>

namespace dd::sdl {

namespace {
constexpr int kLeastShrinkPercent = 85;
}

TextCache::~TextCache() {
  for (auto& [key, e] : entries_)
    if (e.image.texture) SDL_DestroyTexture(e.image.texture);
}

void TextCache::forgetTextures(SDL_Renderer* renderer) {
  renderer_ = renderer;
  entries_.clear();
}

TextImage TextCache::get(const std::string& key, const std::string& text, const TextStyle& style,
                         float scale) {
  Entry& e = entries_[key];
  // An empty text counts as a hit without a texture; a text whose rendering failed does not, so it
  // is tried again.
  if (e.scale == scale && e.text == text && e.style == style && (e.image.texture || text.empty()))
    return e.image;
  if (e.image.texture) SDL_DestroyTexture(e.image.texture);
  e.image = {};
  e.text = text;
  e.style = style;
  e.scale = scale;
  if (text.empty()) return e.image;

  SDL_Surface* surface = rasterise(text, style, scale);
  if (!surface) return e.image;
  e.image.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  e.image.w = static_cast<float>(surface->w) / scale;
  e.image.h = static_cast<float>(surface->h) / scale;
  SDL_FreeSurface(surface);
  if (e.image.texture) SDL_SetTextureBlendMode(e.image.texture, SDL_BLENDMODE_BLEND);
  ++rendered_;
  return e.image;
}

SDL_Surface* TextCache::rasterise(const std::string& text, const TextStyle& style, float scale) {
  int px = static_cast<int>(std::lround(style.px * scale));
  auto wrapped = [&](int size, float width) {
    TTF_Font* font = fonts_.get(size, style.weight);
    TTF_SetFontWrappedAlign(font, style.align);
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), style.color,
                                          static_cast<Uint32>(std::lround(width * scale)));
  };
  // Wrapping and explicit newlines take precedence over fitting to a box.
  if (style.wrapWidth > 0 || text.find('\n') != std::string::npos)
    return wrapped(px, style.wrapWidth);

  const int limit = static_cast<int>(std::floor(style.fitW * scale));
  auto width = [&](int size) {
    int w = 0;
    TTF_SizeUTF8(fonts_.get(size, style.weight), text.c_str(), &w, nullptr);
    return w;
  };
  if (limit > 0 && width(px) > limit) {
    // Widths grow with the size almost in proportion: start there, then step down.
    int fitting = std::max(4, std::min(px - 1, px * limit / width(px)));
    while (fitting > 4 && width(fitting) > limit) --fitting;
    // A little smaller keeps one line; a lot smaller reads worse than two lines.
    if (fitting * 100 < px * kLeastShrinkPercent &&
        style.fitH * scale >= 2 * TTF_FontLineSkip(fonts_.get(px, style.weight))) {
      SDL_Surface* lines = wrapped(px, style.fitW);
      if (lines && lines->h <= std::lround(style.fitH * scale)) return lines;
      // Too tall after all, so the smaller single line is used; SDL ignores a null surface here.
      SDL_FreeSurface(lines);
    }
    px = fitting;
  }
  return TTF_RenderUTF8_Blended(fonts_.get(px, style.weight), text.c_str(), style.color);
}

}  // namespace dd::sdl
