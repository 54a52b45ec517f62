#include "shell/play_time.h"

#include "shell/game.h"
#include "shell/two_digits.h"

namespace dd {

std::string formatPlayTime(std::uint32_t elapsedMs) {
  std::uint32_t seconds = elapsedMs / 1000;
  return twoDigits((seconds / 3600) % 24) + ":" + twoDigits((seconds / 60) % 60) + ":" +
         twoDigits(seconds % 60);
}

void updateTime(Game& g) {
  std::uint32_t since = static_cast<std::uint32_t>(g.s.startTime);
  g.show("time_txt", formatPlayTime(elapsedMs(g.svc.clock.millis(), since)));
}

void stopPlayTimeClock(Game& g) {
  if (!g.s.countdownTimer) return;
  g.svc.scheduler.destroy(*g.s.countdownTimer);
  g.s.countdownTimer.reset();
}

}  // namespace dd
