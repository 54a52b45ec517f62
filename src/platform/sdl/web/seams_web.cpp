// What the browser does its own way: the page calls one turn of the loop per
// animation frame (a blocking loop would freeze the tab), and the sound device
// opens on the player's first tap and stays open.
//
// A phone's battery is the game's to spare: while nothing is due before the next
// animation frame, the loop pauses until the next due time or the next event, and
// it presents only a changed screen, at most at the stage's own frame rate.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <cstdio>
#include <exception>

#include "platform/sdl/event_loop.h"
#include "platform/sdl/frame_pace.h"
#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/web/running_loop.h"

namespace dd::sdl {

namespace {

EventLoop* gRunning = nullptr;
FramePace* gPace = nullptr;
bool gPaused = false;
long gWakeTimer = 0;

void stop() {
  gRunning = nullptr;
  emscripten_cancel_main_loop();
}

void wake() {
  if (!gPaused || !gRunning) return;
  gPaused = false;
  if (gWakeTimer) emscripten_clear_timeout(gWakeTimer);
  gWakeTimer = 0;
  emscripten_resume_main_loop();
}

void wakeForTimer(void*) {
  gWakeTimer = 0;
  wake();
}

// Every event SDL queues (a tap, a resize, a sound's end) wakes the loop.
int SDLCALL wakeForEvent(void*, SDL_Event*) {
  wake();
  return 0;
}

void frame(void* arg) {
  EventLoop& loop = *static_cast<EventLoop*>(arg);
  try {
    if (!loop.step()) return stop();
    const std::uint64_t now = loop.clock().nowMs();
    const auto sleep = gPace->afterStep(now, loop.wantsPresent(), loop.stage().nextWake());
    if (sleep.present) loop.present();
    // An event queued since the step (none should be) is taken on the next frame.
    if (!sleep.pause || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    gPaused = true;
    emscripten_pause_main_loop();
    if (sleep.wakeInMs) gWakeTimer = emscripten_set_timeout(wakeForTimer, *sleep.wakeInMs, nullptr);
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
  static FramePace pace(loop.stage().layout().fps);
  gPace = &pace;
  SDL_AddEventWatch(wakeForEvent, nullptr);
  // Does not return: the caller's frame stays as it is, so the game that main
  // made lives on while the page calls frame() once per animation frame.
  emscripten_set_main_loop_arg(frame, &loop, 0, 1);
}

SoundDevice platformSoundDevice() {
  return SoundDevice::OpenFromFirstTap;
}

}  // namespace dd::sdl
