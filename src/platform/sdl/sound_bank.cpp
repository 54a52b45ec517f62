/*
 * Converts sounds to 16-bit samples and makes the library ones in the background. A library name
 * sits in pending_ until its samples are in sounds_; the first find() of such a name starts the
 * worker, which stores one sound after another while find() sleeps on made_ until its own name has
 * left pending_. mutex_ guards both containers and stopping_.
 */
#include "platform/sdl/sound_bank.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/sdl/freed_memory.h"
#include "platform/sdl/sound_synthesis.h"
#include "platform/sound_library.h"

namespace dd::sdl {

namespace {
SoundBank::Samples toPcm(const std::vector<float>& samples) {
  // An empty input becomes one silent sample, so no stored sound is empty.
  SoundBank::Samples pcm(std::max<std::size_t>(samples.size(), 1), 0);
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float v) {
    // 1.0 gives 32767, -1.0 gives -32767 and 0.5 gives 16384; louder values are clamped first.
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
  });
  return pcm;
}
}  // namespace

SoundBank::SoundBank(int sampleRate, bool librarySounds) : sampleRate_(sampleRate) {
  if (!librarySounds) return;
  for (const auto& s : kLibrarySounds) pending_.emplace(s.name);
}

void SoundBank::startWorker(std::string_view first) {
  if (started_) return;
  // Set before the attempt, so a failed start is not tried again.
  started_ = true;
  try {
    worker_ = std::thread([this, name = std::string(first)] { makeLibrarySounds(name); });
  } catch (const std::system_error&) {
    // No threads here: find() makes each sound itself.
  }
}

void SoundBank::makePendingNow(std::string_view name) {
  auto still = pending_.find(name);
  if (still == pending_.end()) return;
  sounds_.insert_or_assign(*still, toPcm(synthesise(*still, sampleRate_)));
  pending_.erase(still);
}

SoundBank::~SoundBank() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Joined only after the lock is released, since the worker needs mutex_ to see stopping_; it may
  // first finish the sound in hand.
  if (worker_.joinable()) worker_.join();
}

void SoundBank::makeLibrarySounds(std::string first) {
  std::vector<std::string> order{first};
  for (const auto& s : kLibrarySounds)
    if (s.name != first) order.emplace_back(s.name);
  for (const auto& name : order) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      if (!pending_.count(name)) continue;
    }
    // Synthesised without the lock, so finished sounds can be found meanwhile.
    Samples pcm = toPcm(synthesise(name, sampleRate_));
    std::lock_guard lock(mutex_);
    // A sound added by hand in the meantime stays.
    auto still = pending_.find(name);
    if (still == pending_.end()) continue;
    pending_.erase(still);
    sounds_.insert_or_assign(name, std::move(pcm));
    made_.notify_all();
  }
  returnFreedMemory();  // the scratch of the synthesis, kept for a thread about to end
}

void SoundBank::add(const std::string& name, const std::vector<float>& samples) {
  Samples pcm = toPcm(samples);
  std::lock_guard lock(mutex_);
  pending_.erase(name);
  sounds_.insert_or_assign(name, std::move(pcm));
  made_.notify_all();
}

const SoundBank::Samples* SoundBank::find(std::string_view name) {
  std::unique_lock lock(mutex_);
  if (pending_.count(name)) startWorker(name);
  // A finished worker stays joinable until joined, so this makes sounds only where no thread could
  // be started.
  if (!worker_.joinable()) makePendingNow(name);
  made_.wait(lock, [&] { return pending_.find(name) == pending_.end(); });
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : &it->second;
}

bool SoundBank::ready(std::string_view name) {
  std::lock_guard lock(mutex_);
  return pending_.find(name) == pending_.end();
}

}  // namespace dd::sdl
