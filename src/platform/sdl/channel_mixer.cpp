/*
 * Mixes several voices into one mono output on SDL's audio thread, while callers change them
 * through the public methods. Both sides share the voices, so those methods take the device's
 * lock, which SDL also holds around the callback. A voice with null samples marks a free channel:
 * mix and halt free it and report the end through the hook, close frees it silently.
 */
#include "platform/sdl/channel_mixer.h"

#include <algorithm>

namespace dd::sdl {

namespace {
// Holds the device's lock: the callback never runs half-way through a change.
class Locked {
 public:
  explicit Locked(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~Locked() { SDL_UnlockAudioDevice(device_); }

 private:
  SDL_AudioDeviceID device_;
};
}  // namespace

bool ChannelMixer::open(int rate, int bufferFrames, int channels, EndHook onEnd) {
  if (device_) return true;
  SDL_AudioSpec want{};
  want.freq = rate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = static_cast<Uint16>(bufferFrames);
  want.callback = &ChannelMixer::fill;
  want.userdata = this;
  // Voices, sum and hook are set before the device exists, because the callback uses them as soon
  // as it runs.
  channels_.assign(static_cast<std::size_t>(std::max(channels, 1)), Voice{});
  sum_.assign(static_cast<std::size_t>(bufferFrames), 0);
  onEnd_ = onEnd;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (!device_) return false;
  // SDL opens a device paused; the callback starts only here.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void ChannelMixer::close() {
  if (!device_) return;
  {
    Locked lock(device_);
    for (auto& v : channels_) v = Voice{};
  }
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

bool ChannelMixer::playing(int channel) {
  if (!device_ || !valid(channel)) return false;
  Locked lock(device_);
  return channels_[static_cast<std::size_t>(channel)].samples != nullptr;
}

bool ChannelMixer::plays(int channel, const std::int16_t* samples) {
  if (!device_ || !valid(channel)) return false;
  Locked lock(device_);
  return channels_[static_cast<std::size_t>(channel)].samples == samples;
}

void ChannelMixer::play(int channel, const std::int16_t* samples, std::size_t count, int volume) {
  if (!device_ || !valid(channel)) return;
  Locked lock(device_);
  // Replaces whatever the channel held, without reporting an end for it.
  channels_[static_cast<std::size_t>(channel)] =
      Voice{samples, count, 0, std::clamp(volume, 0, kMaxVolume)};
}

void ChannelMixer::setVolume(int channel, int volume) {
  if (!device_ || !valid(channel)) return;
  Locked lock(device_);
  channels_[static_cast<std::size_t>(channel)].volume = std::clamp(volume, 0, kMaxVolume);
}

void ChannelMixer::halt(int channel) {
  if (!device_) return;
  std::vector<int> halted;
  {
    Locked lock(device_);
    for (int c = 0; c < channels(); ++c) {
      Voice& v = channels_[static_cast<std::size_t>(c)];
      if ((channel == -1 || channel == c) && v.samples) {
        v = Voice{};
        halted.push_back(c);
      }
    }
  }
  // Called once the lock is released, so the hook doesn't hold up the audio. mix can't report the
  // same end again, as the voice was already cleared under the lock.
  if (onEnd_)
    for (int c : halted) onEnd_(c);
}

void SDLCALL ChannelMixer::fill(void* self, Uint8* stream, int bytes) {
  static_cast<ChannelMixer*>(self)->mix(reinterpret_cast<std::int16_t*>(stream),
                                        static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
}

void ChannelMixer::mix(std::int16_t* out, std::size_t frames) {
  if (sum_.size() < frames) sum_.resize(frames);
  std::fill_n(sum_.begin(), frames, 0);
  for (std::size_t c = 0; c < channels_.size(); ++c) {
    Voice& v = channels_[c];
    if (!v.samples) continue;
    const std::size_t n = std::min(frames, v.count - v.at);
    // Volume 64 halves a sample: 10000 * 64 / 128 = 5000.
    for (std::size_t i = 0; i < n; ++i) sum_[i] += v.samples[v.at + i] * v.volume / kMaxVolume;
    v.at += n;
    if (v.at < v.count) continue;
    v = Voice{};
    if (onEnd_) onEnd_(static_cast<int>(c));
  }
  // The sums are 32 bits wide, so loud voices add up first and are cut only here: 30000 + 30000
  // gives 32767, not a wrapped negative.
  for (std::size_t i = 0; i < frames; ++i)
    out[i] = static_cast<std::int16_t>(std::clamp(sum_[i], -32768, 32767));
}

}  // namespace dd::sdl
