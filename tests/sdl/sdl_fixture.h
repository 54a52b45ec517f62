// Test helpers for the desktop front end: the real stage layout, a whole game
// on the SDL backend, and SDL events as a player's hand would make them.
// Runs without a display server: the offscreen video and dummy audio drivers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/layout.h"
#include "platform/sdl/backend.h"
#include "shell/game.h"

namespace dd::sdl::testing {

inline const std::filesystem::path kAssets = DUGOUT_ASSETS_DIR;

// Picks the display-less drivers unless the caller chose others.
void useHeadlessDrivers();

const Layout& stageLayout();

// The centre of an item that the layout places on `frame`, in stage pixels.
SDL_FPoint centreOf(const Layout& layout, int frame, const std::string& name);

// A mouse event (a button's press or release, or a move) at a stage point, sent to
// the window as SDL would (window pixels).
void pushMouse(const Window& window, Uint32 type, SDL_FPoint at, Uint32 which = 0,
               Uint8 button = SDL_BUTTON_LEFT);
// A finger's down, move or lift at a stage point, normalised to the window as SDL does.
void pushFinger(const Window& window, Uint32 type, SDL_FPoint at, SDL_FingerID finger = 1,
                SDL_TouchID touch = 1);
// Either of the two by the event's type.
void pushPointer(const Window& window, Uint32 type, SDL_FPoint at, SDL_FingerID finger = 1);
// A whole tap at one point: the left button, or a finger, down and up.
enum class Hand { Mouse, Finger };
void pushTap(const Window& window, SDL_FPoint at, Hand hand = Hand::Mouse);

// The real game, started, standing on the home screen, in an offscreen window.
class SdlGame : public ::testing::Test {
 protected:
  SdlGame();
  void SetUp() override { game->start(); }
  // Delivers everything queued so far, without waiting.
  void pump() { backend->loop.frame(); }
  SDL_FPoint centre(const std::string& name) const {
    return centreOf(stageLayout(), backend->stage.frame(), name);
  }

  std::unique_ptr<Backend> backend;
  std::unique_ptr<Game> game;
};

}  // namespace dd::sdl::testing
