#include "match/sound_fade.h"

#include <cstdio>
#include <cstdlib>

#include "shell/game.h"

namespace dd {

namespace {
constexpr std::uint32_t kFadeTickMs = 100;
constexpr std::uint32_t kFadeTicks = 50;

// The shortest text that reads back as the same volume (not every C++ library
// this game is built with can write a double through std::to_chars).
std::string volumeText(double v) {
  char buf[32];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  return buf;
}
}  // namespace

void soundFadeOut(Game& g) {
  auto& match = g.state.match;
  if (match.crowdSound < 1 || match.crowdSound > 3) return;
  int k = static_cast<int>(match.crowdSound);
  // Whole steps: the 45th tick from 0.5 lands on 0 exactly, never below.
  if (match.crowdVolume[k] > 0) {
    --match.crowdVolume[k];
    double v = static_cast<double>(match.crowdVolume[k]) / kVolumeSteps;
    g.svc.sound.setVolume(match.crowdChannel[k], v);
    g.log(volumeText(v));
  } else {
    g.svc.sound.stopAll();
  }
}

void startSoundFade(Game& g) {
  auto& match = g.state.match;
  stopSoundFade(g);
  match.soundFadeTimer = g.svc.scheduler.create(
      kFadeTickMs, kFadeTicks, [&g] { soundFadeOut(g); }, [&g] { stopSoundFade(g); });
  g.svc.scheduler.start(*match.soundFadeTimer);
}

void stopSoundFade(Game& g) {
  auto& match = g.state.match;
  if (match.soundFadeTimer) g.svc.scheduler.destroy(*match.soundFadeTimer);
  match.soundFadeTimer.reset();
}

void cutSoundFadeShort(Game& g) {
  if (!g.state.match.soundFadeTimer) return;
  stopSoundFade(g);
  g.svc.sound.stopAll();
}

}  // namespace dd
