#include "shell/play_time.h"

#include <cstdio>

#include "shell/game.h"

namespace dd {

std::string formatPlayTime(std::uint32_t elapsedMs) {
  std::uint32_t seconds = elapsedMs / 1000;
  char text[16];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u", (seconds / 3600) % 24, (seconds / 60) % 60,
                seconds % 60);
  return text;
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
