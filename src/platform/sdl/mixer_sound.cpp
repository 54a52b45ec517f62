#include "platform/sdl/mixer_sound.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/sdl/quiet_alsa.h"
#include "platform/sdl/sound_synthesis.h"
#include "platform/sound_library.h"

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
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

MixerSound::MixerSound(int channels, bool librarySounds) {
  endEvent_ = SDL_RegisterEvents(1);
  if (endEvent_ == static_cast<Uint32>(-1)) return;
  quietAlsaMessages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) return;
  // A fixed format: SDL converts for the device, so the synthesised samples fit as they are.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
    return;
  }
  open_ = true;
  channels_ = Mix_AllocateChannels(channels);
  queued_.resize(static_cast<std::size_t>(channels_));
  gEndEvent = endEvent_;
  Mix_ChannelFinished(onChannelFinished);
  if (librarySounds)
    for (const auto& s : kLibrarySounds)
      addSound(std::string(s.name), synthesise(s.name, kSampleRate));
}

MixerSound::~MixerSound() {
  if (!open_) return;
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  for (auto& [name, clip] : sounds_) Mix_FreeChunk(clip.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
}

void MixerSound::addSound(const std::string& name, const std::vector<float>& samples) {
  if (!open_) return;
  auto old = sounds_.find(name);
  if (old != sounds_.end()) {
    Mix_FreeChunk(old->second.chunk);
    sounds_.erase(old);
  }
  Clip clip;
  clip.pcm.reserve(samples.size() * 2);
  for (float v : samples) {
    auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
    clip.pcm.push_back(s);
    clip.pcm.push_back(s);
  }
  if (clip.pcm.empty()) clip.pcm.assign(2, 0);
  // The chunk borrows the samples: the vector's buffer stays put when the Clip moves.
  clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.pcm.data()),
                                 static_cast<Uint32>(clip.pcm.size() * sizeof(std::int16_t)));
  if (clip.chunk) sounds_.emplace(name, std::move(clip));
}

MaybeChannel MixerSound::play(std::string_view librarySound, double volume) {
  if (!open_) return std::nullopt;
  auto sound = sounds_.find(librarySound);
  if (sound == sounds_.end()) return std::nullopt;
  for (int c = 0; c < channels_; ++c) {
    if (Mix_Playing(c)) continue;
    Mix_Volume(c, mixerVolume(volume));
    if (Mix_PlayChannel(c, sound->second.chunk, 0) != c) return std::nullopt;
    Channel id = next_++;
    voices_.emplace(id, Voice{c, false, {}});
    queued_[static_cast<std::size_t>(c)].push_back(id);
    return id;
  }
  return std::nullopt;
}

void MixerSound::setVolume(MaybeChannel channel, double volume) {
  if (!channel) return;
  auto it = voices_.find(*channel);
  if (it == voices_.end() || it->second.halted) return;
  Mix_Volume(it->second.mixerChannel, mixerVolume(volume));
}

void MixerSound::notifyEnd(MaybeChannel channel, std::function<void()> onEnd) {
  if (!channel) return;
  auto it = voices_.find(*channel);
  if (it == voices_.end() || it->second.halted) return;
  it->second.onEnd.push_back(std::move(onEnd));
}

void MixerSound::stopAll() {
  if (!open_) return;
  for (auto& [id, v] : voices_) {
    v.halted = true;
    v.onEnd.clear();
  }
  Mix_HaltChannel(-1);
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
  auto callbacks = std::move(it->second.onEnd);
  voices_.erase(it);
  return callbacks;
}

}  // namespace dd::sdl
