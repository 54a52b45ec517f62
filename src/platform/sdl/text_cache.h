// Text textures, one per instance, made again only when its text or look changes.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <map>
#include <string>

#include "platform/sdl/fonts.h"

namespace dd::sdl {

struct TextStyle {
  int px = 16;  // font size in stage pixels
  Weight weight = Weight::Regular;
  SDL_Color color{255, 255, 255, 255};
  float wrapWidth = 0;  // stage pixels; 0 breaks only at newlines
  int align = TTF_WRAPPED_ALIGN_LEFT;
  // The box a one-line text must fit (stage pixels; 0: no limit). A text too
  // wide for it goes onto more lines when the box is tall enough for them,
  // else it is set in a smaller size, so it stays sharp instead of squeezed.
  float fitW = 0, fitH = 0;
  bool operator==(const TextStyle& o) const {
    return px == o.px && weight == o.weight && color.r == o.color.r && color.g == o.color.g &&
           color.b == o.color.b && color.a == o.color.a && wrapWidth == o.wrapWidth &&
           align == o.align && fitW == o.fitW && fitH == o.fitH;
  }
};

// A rendered text: its texture (null for an empty text) and its size in stage pixels.
struct TextImage {
  SDL_Texture* texture = nullptr;
  float w = 0, h = 0;
};

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, Fonts& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The text of instance `key`, rasterised at `scale` output pixels per stage
  // pixel so that it stays crisp in a scaled window.
  TextImage get(const std::string& key, const std::string& text, const TextStyle& style,
                float scale);

  // The renderer that made every texture here was destroyed, and they with it:
  // forgets them all; the next are made with `renderer`.
  void forgetTextures(SDL_Renderer* renderer);

  // How many textures were made so far: a text that did not change makes none.
  std::size_t rendered() const { return rendered_; }

 private:
  SDL_Surface* rasterise(const std::string& text, const TextStyle& style, float scale);

  struct Entry {
    std::string text;
    TextStyle style;
    float scale = 0;
    TextImage image;
  };
  SDL_Renderer* renderer_;
  Fonts& fonts_;
  std::map<std::string, Entry> entries_;
  std::size_t rendered_ = 0;
};

}  // namespace dd::sdl
