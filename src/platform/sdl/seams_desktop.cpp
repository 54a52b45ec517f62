// What the desktop does its own way: the loop blocks until the window closes,
// and the sound device is open only while something plays.
#include "platform/sdl/event_loop.h"
#include "platform/sdl/freed_memory.h"
#include "platform/sdl/mixer_sound.h"

namespace dd::sdl {

void runUntilClosed(EventLoop& loop) {
  auto turn = [&loop] { return loop.turn(sleepMs(loop.stage().nextWake(), loop.clock().nowMs())); };
  bool open = turn();  // draws the first frame
  returnFreedMemory();
  while (open && turn()) {
  }
}

SoundDevice platformSoundDevice() {
  return SoundDevice::OpenWhilePlaying;
}

}  // namespace dd::sdl
