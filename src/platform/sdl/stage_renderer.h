// Draws the current screen of the stage: title bar, the layout's items in
// order, then the clips on stage.
#pragma once

#include <string>

#include "platform/sdl/art_cache.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/window.h"
#include "platform/stage.h"

namespace dd::sdl {

class StageRenderer {
 public:
  StageRenderer(Window& window, Fonts& fonts, const Stage& stage,
                const std::filesystem::path& artDir)
      : window_(window),
        stage_(stage),
        texts_(window.renderer(), fonts),
        art_(window.renderer(), artDir) {}

  // Whether anything shown differs from the last drawn picture.
  bool changed() const { return sceneKey() != drawnKey_; }
  // Draws the screen into the back buffer (readable with Window::readPixels).
  void render();
  void present() { SDL_RenderPresent(window_.renderer()); }

  TextCache& texts() { return texts_; }
  ArtCache& art() { return art_; }

 private:
  std::string sceneKey() const;
  void drawBackground();
  void drawTitle(float scale);
  void drawItem(const Item& item, std::size_t index, float scale);
  void drawText(const std::string& key, const std::string& text, const Item& item,
                const SDL_FRect& box, TextStyle style, float alpha, float scale, bool clip);

  Window& window_;
  const Stage& stage_;
  TextCache texts_;
  ArtCache art_;
  std::string drawnKey_;
};

}  // namespace dd::sdl
