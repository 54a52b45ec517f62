#include "platform/headless/headless_backend.h"

#include "platform/sound_library.h"

namespace dd::headless {

MaybeChannel RecordingSound::play(std::string_view librarySound, double volume) {
  r_.sounds.emplace_back(librarySound);
  if (refuse_) return std::nullopt;
  auto sound = findLibrarySound(librarySound);
  std::uint32_t length = sound ? sound->lengthMs : 1000;  // a sound not in the library: 1 s
  Channel c = next_++;
  TimerId end = scheduler_.create(length, 1, [this, c] {
    auto it = voices_.find(c);
    if (it == voices_.end()) return;
    scheduler_.destroy(it->second.endTimer);  // a played sound keeps no timer alive
    // An ended channel is forgotten: a long run plays sounds without end.
    auto callbacks = std::move(it->second.onEnd);
    voices_.erase(it);
    for (auto& cb : callbacks) cb();
  });
  scheduler_.start(end);
  voices_.emplace(c, Voice{volume, end, {}});
  return c;
}

void RecordingSound::setVolume(MaybeChannel channel, double volume) {
  if (!channel) return;
  auto it = voices_.find(*channel);
  if (it != voices_.end()) it->second.volume = volume;
}

void RecordingSound::notifyEnd(MaybeChannel channel, std::function<void()> onEnd) {
  if (!channel) return;
  auto it = voices_.find(*channel);
  if (it != voices_.end()) it->second.onEnd.push_back(std::move(onEnd));
}

void RecordingSound::stopAll() {
  ++stopAllCalls_;
  // Stopped voices keep no timer alive, and are forgotten as ended ones are.
  for (auto& [c, v] : voices_) scheduler_.destroy(v.endTimer);
  voices_.clear();
}

double RecordingSound::volume(Channel c) const {
  auto it = voices_.find(c);
  return it == voices_.end() ? 0.0 : it->second.volume;
}

bool RecordingSound::isPlaying(Channel c) const {
  auto it = voices_.find(c);
  return it != voices_.end();
}

Backend::Backend(const Layout& layout, std::uint64_t clockStart)
    : clock(clockStart),
      scheduler(clock),
      stage(layout, scheduler),
      sound(record, scheduler),
      browser(record),
      ads(record),
      log(record) {}

void Backend::advance(std::uint64_t ms) {
  std::uint64_t target = clock.nowMs() + ms;
  while (auto due = stage.nextWake()) {
    if (*due > target) break;
    clock.set(*due);
    stage.runDue(*due);
  }
  clock.set(target);
}

Record Backend::take() {
  Record out = std::move(record);
  record = Record{};
  // The next stretch of play records about as much: room for it now saves growing the
  // lists step by step.
  record.ads.reserve(out.ads.size());
  record.urls.reserve(out.urls.size());
  record.sounds.reserve(out.sounds.size());
  record.trace.reserve(out.trace.size());
  return out;
}

}  // namespace dd::headless
