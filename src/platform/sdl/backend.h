// The desktop platform in one piece: window, real clock, SDL sound, browser,
// advertising stand-in and debug log around the shared stage model.
#pragma once

#include <filesystem>

#include "platform/backend.h"
#include "platform/layout.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/event_loop.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/sdl/window.h"
#include "platform/seeded_random.h"
#include "platform/services_bundle.h"

namespace dd::sdl {

class Backend final : public dd::Backend {
 public:
  // Throws StartupError naming what is missing: an art file of the layout, the
  // display or the font. `assetsDir` holds stage.json and art/.
  Backend(const Layout& layout, const std::filesystem::path& assetsDir);

  Services services() override {
    return Services{stage, scheduler, clock, sound, browser, ads, log, random};
  }
  // A press completed by a lift is delivered with the next frame's events.
  PointerInput& pointers() override { return loop.pointers(); }
  // Shows the game until the window is closed.
  void run() { runUntilClosed(loop); }
  // Frames of the event loop for `ms` of real time, sleeping between them until an event
  // or the next due time: for tools and tests on the desktop (the browser calls its own).
  bool runFor(std::uint64_t ms) override;

 private:
  bool artChecked_;

 public:
  StderrLog log;
  SdlClock clock;
  Scheduler scheduler;
  Stage stage;
  Window window;
  Fonts fonts;
  StageRenderer renderer;
  MixerSound sound;
  SystemBrowser browser;
  DesktopAds ads;
  SeededRandom random;
  EventLoop loop;
};

}  // namespace dd::sdl
