/*
 * Plays bank samples on mixer channels and gives each play an id of its own, since a mixer channel
 * is reused. A play opens the device if needed, takes the first free channel and records the id
 * both in the voice map and in that channel's queue. When a sound finishes, the audio thread only
 * pushes an SDL event; the main thread hands it to ended(), which matches it to the oldest queued
 * id, drops the voice and returns the callbacks. Voices and queues therefore need no lock.
 */
#include "platform/sdl/mixer_sound.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/sdl/desktop_services.h"
#include "platform/sdl/quiet_alsa.h"

namespace dd::sdl {

namespace {

// Read by the mixer's audio thread, which may only push an event.
std::atomic<Uint32> gEndEvent{0};

void onChannelFinished(int channel) {
  SDL_Event e{};
  e.type = gEndEvent.load();
  e.user.code = channel;
  SDL_PushEvent(&e);
}

int mixerVolume(double volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * ChannelMixer::kMaxVolume));
}

constexpr int kBufferFrames = 1024;  // about 46 ms at kSampleRate: half the wakeups of 512

}  // namespace

MixerSound::MixerSound(int channels, bool librarySounds, SoundDevice device)
    : fromFirstTap_(device == SoundDevice::OpenFromFirstTap),
      waitingForTap_(fromFirstTap_),
      channelsWanted_(channels),
      bank_(kSampleRate, librarySounds) {
  endEvent_ = SDL_RegisterEvents(1);
  // SDL_RegisterEvents gives this value when no event numbers are left; without an end event no
  // voice could be retired, so the sound stays silent.
  if (endEvent_ == static_cast<Uint32>(-1)) return;
  quietAlsaMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) return;
  available_ = true;
  gEndEvent = endEvent_;
}

MixerSound::~MixerSound() {
  if (!available_) return;
  closeDevice();
  SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
}

void MixerSound::tapped() {
  if (!waitingForTap_) return;
  waitingForTap_ = false;
  openDevice();
}

bool MixerSound::openDevice() {
  if (deviceOpen_) return true;
  if (!available_) return false;
  // A fixed format: SDL converts for the device, so the samples fit as they are.
  if (!mixer_.open(kSampleRate, kBufferFrames, channelsWanted_, onChannelFinished)) {
    // Later plays now return at once, so the device is not tried again and the notice appears a
    // single time.
    available_ = false;
    notice("No sound device answered: the game runs silent.");
    return false;
  }
  deviceOpen_ = true;
  channels_ = mixer_.channels();
  queued_.assign(static_cast<std::size_t>(channels_), {});
  return true;
}

void MixerSound::closeDevice() {
  if (!deviceOpen_) return;
  mixer_.close();
  deviceOpen_ = false;
}

void MixerSound::closeIfIdle() {
  if (voices_.empty() && !fromFirstTap_) closeDevice();
}

void MixerSound::addSound(const std::string& name, const std::vector<float>& samples) {
  // The voices still playing the old samples stop before those go.
  if (deviceOpen_ && bank_.ready(name))
    if (const SoundBank::Samples* old = bank_.find(name))
      for (int c = 0; c < channels_; ++c)
        if (mixer_.plays(c, old->data())) mixer_.halt(c);
  bank_.add(name, samples);
}

MaybeChannel MixerSound::play(std::string_view librarySound, double volume) {
  if (!available_ || waitingForTap_) return std::nullopt;
  const SoundBank::Samples* samples = bank_.find(librarySound);
  if (!samples || !openDevice()) return std::nullopt;
  for (int c = 0; c < channels_; ++c) {
    if (mixer_.playing(c)) continue;
    mixer_.play(c, samples->data(), samples->size(), mixerVolume(volume));
    Channel id = next_++;
    voices_.emplace(id, Voice{c, false, {}});
    // The channel may be taken again before the main thread has handled its last end event. With
    // ids 3 and 7 queued, the first event retires 3 and leaves 7 playing.
    queued_[static_cast<std::size_t>(c)].push_back(id);
    return id;
  }
  closeIfIdle();
  return std::nullopt;
}

void MixerSound::setVolume(MaybeChannel channel, double volume) {
  if (!channel) return;
  auto it = voices_.find(*channel);
  if (it == voices_.end() || it->second.halted) return;
  mixer_.setVolume(it->second.mixerChannel, mixerVolume(volume));
}

void MixerSound::notifyEnd(MaybeChannel channel, std::function<void()> onEnd) {
  if (!channel) return;
  auto it = voices_.find(*channel);
  if (it == voices_.end() || it->second.halted) return;
  it->second.onEnd.push_back(std::move(onEnd));
}

void MixerSound::stopAll() {
  if (!deviceOpen_) return;
  for (auto& [id, v] : voices_) {
    // The voices stay in the map until their end events arrive; the flag makes volume changes and
    // new end notices pass them by meanwhile.
    v.halted = true;
    v.onEnd.clear();
  }
  mixer_.halt(-1);
}

std::vector<std::function<void()>> MixerSound::ended(const SDL_Event& event) {
  int c = event.user.code;
  if (c < 0 || c >= channels_) return {};
  auto& queue = queued_[static_cast<std::size_t>(c)];
  if (queue.empty()) return {};
  Channel id = queue.front();
  queue.pop_front();
  auto it = voices_.find(id);
  if (it == voices_.end()) return {};
  // Moved out before the erase destroys the voice, and returned rather than run here, so a
  // callback may start another play without disturbing this bookkeeping.
  auto callbacks = std::move(it->second.onEnd);
  voices_.erase(it);
  // The last sound has ended: let the device's thread sleep until the next play.
  closeIfIdle();
  return callbacks;
}

}  // namespace dd::sdl
