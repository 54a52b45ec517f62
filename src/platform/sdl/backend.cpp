/*
 * Builds the desktop's services around one stage and runs that stage's event loop for a bounded
 * stretch of real time.
 */
#include "platform/sdl/backend.h"

#include <algorithm>
#include <random>

#include "platform/sdl/asset_check.h"

namespace dd::sdl {

namespace {
std::uint64_t freshSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

bool checked(const Layout& layout, const std::filesystem::path& assetsDir) {
  checkArt(layout, assetsDir / "art");
  return true;
}
}  // namespace

// Members are built in the order the class declares them, so artChecked_ comes first and a failed
// art check throws before any window opens.
Backend::Backend(const Layout& layout, const std::filesystem::path& assetsDir)
    : artChecked_(checked(layout, assetsDir)),
      log(StderrLog::askedFor()),
      scheduler(clock),
      stage(layout, scheduler),
      window(layout.width, layout.height, "Dugout Dollars"),
      renderer(window, fonts, stage, assetsDir / "art"),
      sound(16, true, platformSoundDevice()),
      ads(clock),
      random(freshSeed()),
      loop(stage, clock, window, renderer, sound) {
  (void)artChecked_;
  if (sound.silent()) notice("No sound device answered: the game runs silent.");
}

bool Backend::runFor(std::uint64_t ms) {
  const std::uint64_t until = clock.nowMs() + ms;
  // At least one frame: what is queued already is delivered even when no time is to pass.
  for (;;) {
    const auto end = loop.frame();
    if (!end.open) return false;
    const std::uint64_t now = clock.nowMs();
    if (now >= until) return true;
    // Sleeps no longer than the time left: with 100 ms left and 16 idle it waits 16; with no idle
    // time given, all 100.
    waitForEvent(std::min(end.idleMs.value_or(until - now), until - now));
  }
}

}  // namespace dd::sdl
