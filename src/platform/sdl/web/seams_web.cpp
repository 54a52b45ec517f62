// What the browser does its own way: the page calls one frame of the loop per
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
#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/web/running_loop.h"
#include "platform/sdl/web/touch_cancels.h"

namespace dd::sdl {

namespace {

EventLoop* gRunning = nullptr;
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
    const auto end = loop.frame();
    if (!end.open) return stop();
    // An event queued since the frame (none should be) is taken on the next one.
    if (end.idleMs == 0u || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    gPaused = true;
    emscripten_pause_main_loop();
    if (end.idleMs) gWakeTimer = emscripten_set_timeout(wakeForTimer, *end.idleMs, nullptr);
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
  loop.paceFrames();
  watchTouchCancels();
  SDL_AddEventWatch(wakeForEvent, nullptr);
  // Does not return: the caller's frame stays as it is, so the game that main
  // made lives on while the page calls frame() once per animation frame.
  emscripten_set_main_loop_arg(frame, &loop, 0, 1);
}

SoundDevice platformSoundDevice() {
  return SoundDevice::OpenFromFirstTap;
}

}  // namespace dd::sdl
