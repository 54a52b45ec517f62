#include "match/clips.h"

#include "shell/game.h"
#include "shell/screen_table.h"

namespace dd {

const std::array<ClipClassInfo, 12> kClipClasses{{
    {"aniAscorer1", "tilskuergoalsound", 55, 75, false},
    {"aniAscorer2", "tilskuergoalsound", 64, 84, true},
    {"aniAscorer3", "tilskuergoalsound", 39, 81, true},
    {"aniBscorer1", "tilskuergoalsound", 53, 70, true},
    {"aniBscorer2", "tilskuergoalsound", 63, 82, true},
    {"aniBscorer3", "tilskuergoalsound", 73, 97, true},
    {"aniAmisses1", "almostgoalsound", 55, 75, true},
    {"aniAmisses2", "almostgoalsound", 64, 98, true},
    {"aniAmisses3", "almostgoalsound", 39, 81, true},
    {"aniBmisses1", "almostgoalsound", 50, 72, true},
    {"aniBmisses2", "almostgoalsound", 60, 82, true},
    {"aniBmisses3", "almostgoalsound", 73, 96, true},
}};

const ClipClassInfo* findClipClass(std::string_view name) {
  for (const auto& c : kClipClasses)
    if (c.name == name) return &c;
  return nullptr;
}

namespace {

void trace(Game& g, const ClipRun& run, std::string_view line) {
  if (run.cls->logs) g.log(line);
}

// Every tick after the sound frame: trace the state, and ask once to be told of the sound's end.
void soundWatcher(Game& g, const std::shared_ptr<ClipRun>& run) {
  if (run->clip->currentFrame() <= run->cls->soundFrame) return;  // the sound frame's own tick
  trace(g, *run, std::to_string(static_cast<int>(run->sound)));
  if (run->sound != ClipRun::Sound::Playing) return;
  g.svc.sound.notifyEnd(run->channel, [&g, run] {
    run->sound = ClipRun::Sound::EndAsked;
    trace(g, *run, "Sound playback is complete.");
  });
  run->sound = ClipRun::Sound::EndAsked;
}

void atSoundFrame(Game& g, const std::shared_ptr<ClipRun>& run) {
  std::weak_ptr<ClipRun> weak = run;
  run->watcher = g.everyFrame([&g, weak] {
    if (auto r = weak.lock()) soundWatcher(g, r);
  });
  run->sound = ClipRun::Sound::Playing;
  run->channel = g.svc.sound.play(run->cls->sound, kClipVolume);
}

void atEndFrame(Game& g, ClipRun& run) {
  g.gotoFrame(kChanceFrame);
  run.clip->removeFromStage();
  run.clip->stop();
  // The watcher ends with the clip instead of ticking for as long as the object lives;
  // a sound still playing reports its end all the same.
  g.unsubscribe(run.watcher);
}

}  // namespace

std::shared_ptr<ClipRun> playClip(Game& g, const ClipClassInfo& cls) {
  auto run = std::make_shared<ClipRun>();
  run->cls = &cls;
  run->clip = g.addClip(cls.name, kClipX, kClipY);
  // The frame scripts live in the clip, which the run owns: they hold it weakly.
  std::weak_ptr<ClipRun> weak = run;
  run->clip->onFrame(cls.soundFrame, [&g, weak] {
    if (auto r = weak.lock()) atSoundFrame(g, r);
  });
  run->clip->onFrame(cls.endFrame, [&g, weak] {
    if (auto r = weak.lock()) atEndFrame(g, *r);
  });
  return run;
}

}  // namespace dd
