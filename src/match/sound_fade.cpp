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
  auto& m = g.s.match;
  if (m.dieSound < 1 || m.dieSound > 3) return;
  int k = static_cast<int>(m.dieSound);
  // Whole steps: the 45th tick from 0.5 lands on 0 exactly, never below.
  if (m.myTransform[k] > 0) {
    --m.myTransform[k];
    double v = static_cast<double>(m.myTransform[k]) / kVolumeSteps;
    g.svc.sound.setVolume(m.crowdChannel[k], v);
    g.log(volumeText(v));
  } else {
    g.svc.sound.stopAll();
  }
}

void startSoundFade(Game& g) {
  auto& m = g.s.match;
  stopSoundFade(g);
  m.soundFadeOutTimer = g.svc.scheduler.create(
      kFadeTickMs, kFadeTicks, [&g] { soundFadeOut(g); }, [&g] { stopSoundFade(g); });
  g.svc.scheduler.start(*m.soundFadeOutTimer);
}

void stopSoundFade(Game& g) {
  auto& m = g.s.match;
  if (m.soundFadeOutTimer) g.svc.scheduler.destroy(*m.soundFadeOutTimer);
  m.soundFadeOutTimer.reset();
}

void cutSoundFadeShort(Game& g) {
  if (!g.s.match.soundFadeOutTimer) return;
  stopSoundFade(g);
  g.svc.sound.stopAll();
}

}  // namespace dd
