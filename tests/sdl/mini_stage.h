// A two-screen stage for the desktop front end's own tests: a "go" button on
// both screens, a "count" button, a picture and a clip class, with art made on the fly.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/layout.h"
#include "platform/sdl/backend.h"

namespace dd::sdl::testing {

// A red square: easy to find in read-back pixels.
inline constexpr SDL_Color kArtRed{220, 20, 30, 255};
inline bool isRed(SDL_Color c) {
  return c.r > 180 && c.g < 70 && c.b < 80;
}

struct MiniStage {
  MiniStage();
  ~MiniStage();

  std::filesystem::path dir;  // holds art/dot.svg
  Layout layout;
  std::unique_ptr<Backend> backend;
  int pressedOnTwo = 0;
  int counted = 0;

  Stage& stage() { return backend->stage; }
  void pump() { backend->loop.frame(); }
  SDL_FPoint centre(const std::string& name) const;
  // The pixel at a stage point after a fresh render.
  SDL_Color pixelAt(SDL_FPoint stagePoint);
};

}  // namespace dd::sdl::testing
