// What the desktop does its own way: between frames the loop sleeps until the next
// event or due time, until the window closes, and the sound device is open only
// while something plays.
#include "platform/sdl/event_loop.h"
#include "platform/sdl/freed_memory.h"
#include "platform/sdl/mixer_sound.h"

namespace dd::sdl {

void runUntilClosed(EventLoop& loop) {
  auto end = loop.frame();  // draws the first frame
  returnFreedMemory();
  while (end.open) {
    waitForEvent(end.idleMs);
    end = loop.frame();
  }
}

SoundDevice platformSoundDevice() {
  return SoundDevice::OpenWhilePlaying;
}

}  // namespace dd::sdl
