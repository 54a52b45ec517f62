// What the browser does its own way: the page calls one turn of the loop per
// animation frame (a blocking loop would freeze the tab), and the sound device
// opens on the player's first tap and stays open.
#include <emscripten.h>

#include <cstdio>
#include <exception>

#include "platform/sdl/event_loop.h"
#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/web/running_loop.h"

namespace dd::sdl {

namespace {
EventLoop* gRunning = nullptr;

void stop() {
  gRunning = nullptr;
  emscripten_cancel_main_loop();
}

void frame(void* arg) {
  try {
    if (!static_cast<EventLoop*>(arg)->turn(0)) stop();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Dugout Dollars stopped: %s\n", e.what());
    stop();
  }
}
}  // namespace

const EventLoop* runningLoop() {
  return gRunning;
}

void runUntilClosed(EventLoop& loop) {
  gRunning = &loop;
  // Does not return: the caller's frame stays as it is, so the game that main
  // made lives on while the page calls frame() once per animation frame.
  emscripten_set_main_loop_arg(frame, &loop, 0, 1);
}

SoundDevice platformSoundDevice() {
  return SoundDevice::OpenFromFirstTap;
}

}  // namespace dd::sdl
