// What a screen shows that does not change from frame to frame (background,
// title, panels, captions, button faces, still pictures), drawn once into a
// texture that every frame then starts from.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>

namespace dd::sdl {

class StaticLayer {
 public:
  explicit StaticLayer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~StaticLayer();
  StaticLayer(const StaticLayer&) = delete;
  StaticLayer& operator=(const StaticLayer&) = delete;

  // Whether the texture holds the picture that `key` describes.
  bool holds(const std::string& key) const { return texture_ && key == key_; }
  // Makes a `w` x `h` (output pixels) texture the render target, cleared, drawn
  // on in stage pixels at `scale`; false when the renderer cannot.
  bool begin(int w, int h, float scale);
  // Makes the window the target again; the texture now holds `key`.
  void end(std::string key);
  // Copies the layer over the stage, replacing what is there.
  void compose(float stageW, float stageH);
  // The next frame draws the layer anew (what its texture held was lost, or a test asks).
  void forget() { key_.clear(); }
  // Without a layer every frame draws everything, as where the renderer cannot draw
  // into a texture: tests compare the two.
  void allow(bool allowed) {
    allowed_ = allowed;
    forget();
  }
  // The renderer that made the texture was destroyed, and it with it: the next
  // frame makes another with `renderer`.
  void forgetTexture(SDL_Renderer* renderer);
  int width() const { return w_; }
  int height() const { return h_; }
  // How many times the layer was drawn.
  std::size_t built() const { return built_; }

 private:
  Uint32 pixelFormat() const;

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int w_ = 0, h_ = 0;
  std::string key_;
  std::size_t built_ = 0;
  bool allowed_ = true;
};

}  // namespace dd::sdl
