#include "shell/play_time.h"

#include "shell/game.h"

namespace dd {

std::string formatPlayTime(std::uint32_t elapsedMs) {
  std::uint32_t seconds = elapsedMs / 1000;
  // Written into one text: this runs once a second for as long as the game runs.
  std::string text = "00:00:00";
  for (auto [at, part] : {std::pair{0u, (seconds / 3600) % 24}, std::pair{3u, (seconds / 60) % 60},
                          std::pair{6u, seconds % 60}}) {
    text[at] = static_cast<char>('0' + part / 10);
    text[at + 1] = static_cast<char>('0' + part % 10);
  }
  return text;
}

void showPlayTime(Game& g) {
  std::uint32_t since = static_cast<std::uint32_t>(g.state.playStartTime);
  g.show("time_txt", formatPlayTime(elapsedMs(g.svc.clock.millis(), since)));
}

void stopPlayTimeClock(Game& g) {
  if (!g.state.playTimeClock) return;
  g.svc.scheduler.destroy(*g.state.playTimeClock);
  g.state.playTimeClock.reset();
}

}  // namespace dd
