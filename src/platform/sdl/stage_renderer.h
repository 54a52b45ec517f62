// Draws the current screen of the stage: title bar, the layout's items in
// order, then the clips on stage. What does not change is drawn once into the
// screen's static layer; a frame copies that and draws the rest over it, and
// where the window keeps its pixels, only where something changed.
#pragma once

#include <string>
#include <vector>

#include "platform/sdl/art_cache.h"
#include "platform/sdl/change_tracking.h"
#include "platform/sdl/dirty_regions.h"
#include "platform/sdl/drawn_items.h"
#include "platform/sdl/item_painting.h"
#include "platform/sdl/static_layer.h"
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
        art_(window.renderer(), artDir),
        layer_(window.renderer()),
        painter_(window, art_),
        changes_(stage) {}

  // Whether anything shown differs from the last drawn picture.
  bool changed() const { return changes_.anythingSinceDrawn() || window_.scale() != drawnScale_; }
  // Draws the screen into the back buffer (readable with Window::readPixels). Where the
  // window keeps its pixels, only the rectangles where something changed are redrawn.
  void render();
  // Shows what render() drew: the whole window, or only its redrawn rectangles.
  void present();
  // The next frame is drawn whole (the window's pixels were lost or uncovered).
  void redrawWhole() { wholeNext_ = true; }
  // The window's renderer was made anew, and every texture lost with the old one:
  // each is made again as a frame needs it, and the next frame is drawn whole.
  void forgetTextures() {
    texts_.forgetTextures(window_.renderer());
    art_.forgetTextures(window_.renderer());
    layer_.forgetTexture(window_.renderer());
    wholeNext_ = true;
  }
  // The stage rectangles the last frame redrew; empty when it drew the whole window.
  const std::vector<SDL_Rect>& redrawn() const { return dirty_; }

  TextCache& texts() { return texts_; }
  ArtCache& art() { return art_; }
  StaticLayer& layer() { return layer_; }

 private:
  std::vector<Shown> shownOverLayer() const;
  void drawWhole(bool haveLayer, float scale);
  void drawWithin(const SDL_Rect& rect, const std::vector<Shown>& now, float scale);
  void drawLayer(const std::string& key, float scale);

  Window& window_;
  const Stage& stage_;
  TextCache texts_;
  ArtCache art_;
  StaticLayer layer_;
  ItemPainter painter_;
  ChangeTracker changes_;
  float drawnScale_ = 0;
  // This frame's record of each item of the screen, and which of them the layer holds.
  std::vector<DrawnItem> items_;
  std::vector<bool> inLayer_;
  // What the window showed after the last frame, to redraw only where it changes.
  std::vector<Shown> shown_;
  std::string shownLayer_;
  int shownW_ = 0, shownH_ = 0;
  bool wholeNext_ = true;
  std::vector<SDL_Rect> dirty_;
};

}  // namespace dd::sdl
