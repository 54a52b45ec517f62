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
  // Draws the screen into the back buffer (readable with Window::readPixels).
  void render();
  void present() { SDL_RenderPresent(window_.renderer()); }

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

  std::string sceneKey() const;
  ItemLook lookOf(const Item& item, std::size_t index) const;
  bool isHere(const Item& item) const;
  // What a named item looks like apart from its text: place, opacity, wiring.
  std::string stateOf(const Item& item) const;
  // Notes the instances that changed since this visit of the screen began.
  void noteChanges();
  // Which items the static layer holds, and the key that describes it.
  std::string planLayer(float scale);
  SDL_FRect boundsOf(const Item& item, std::size_t index, float scale);
  void drawLayer(const std::string& key, float scale);
  void drawBackground();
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
};

}  // namespace dd::sdl
