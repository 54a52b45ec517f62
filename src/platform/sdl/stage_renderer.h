// Draws the current screen of the stage: title bar, the layout's items in
// order, then the clips on stage. What does not change is drawn once into the
// screen's static layer; a frame copies that and draws the rest over it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/sdl/art_cache.h"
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
        layer_(window.renderer()) {}

  // Whether anything shown differs from the last drawn picture.
  bool changed() const { return sceneKey() != drawnKey_; }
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
  // Where a text goes: its image, its place and, for a text field, the box it is clipped to.
  struct PlacedText {
    TextImage image;
    SDL_FRect dst{};
    bool clipped = false;
    SDL_Rect clip{};
  };
  struct ItemLook {
    std::string key;  // the instance's key in the text cache
    float alpha = 1;
    SDL_FRect box{};
  };

  // Something drawn over the layer: what it looks like and where it may draw.
  struct Shown {
    std::string key;
    SDL_FRect bounds{};
    std::size_t item = 0;  // its index among the screen's items; none for a clip
  };

  std::string sceneKey() const;
  std::vector<Shown> shownOverLayer(float scale);
  // Where the shown things differ from those of the last frame, in whole stage pixels.
  std::vector<SDL_Rect> differences(const std::vector<Shown>& now) const;
  void drawWhole(bool haveLayer, float scale);
  void drawWithin(const SDL_Rect& rect, const std::vector<Shown>& now, float scale);
  // A text's own clip inside the frame's (nullptr: none); false when nothing of it is left.
  bool clipTo(const SDL_Rect* own);
  ItemLook lookOf(const Item& item, std::size_t index) const;
  bool isHere(const Item& item) const;
  // What a named item looks like apart from its text: place, opacity, wiring.
  std::string stateOf(const Item& item) const;
  // Which frame of its class a clip shows, and where.
  static std::string clipKey(const Clip& clip);
  // Notes the instances that changed since this visit of the screen began.
  void noteChanges();
  // Which items the static layer holds, and the key that describes it.
  std::string planLayer(float scale);
  SDL_FRect boundsOf(const Item& item, std::size_t index, float scale);
  void drawLayer(const std::string& key, float scale);
  // The pitch, `width` stage pixels of it from the left (0: all of it).
  void drawBackground(float width = 0);
  void drawLayerBackground(int w, int h, float scale);
  void drawTitle(float scale);
  void drawItem(const Item& item, std::size_t index, float scale);
  PlacedText placeText(const Item& item, std::size_t index, float scale);
  PlacedText placeText(const std::string& key, const std::string& text, const Item& item,
                       const SDL_FRect& box, TextStyle style, float scale, bool clip);
  void drawText(const PlacedText& text, float alpha);

  Window& window_;
  const Stage& stage_;
  TextCache texts_;
  ArtCache art_;
  StaticLayer layer_;
  std::string drawnKey_;
  // This visit of the screen: the instances' looks when it began, and those changed since.
  int visitFrame_ = -1;
  std::uint64_t visitSerial_ = 0;
  std::map<std::string, std::string> visitStart_;
  std::set<std::string> changed_, moved_;
  std::vector<bool> inLayer_;
  // What the window showed after the last frame, to redraw only where it changes.
  std::vector<Shown> shown_;
  std::string shownLayer_;
  int shownW_ = 0, shownH_ = 0;
  bool wholeNext_ = true;
  std::vector<SDL_Rect> dirty_;
  const SDL_Rect* frameClip_ = nullptr;
};

}  // namespace dd::sdl
