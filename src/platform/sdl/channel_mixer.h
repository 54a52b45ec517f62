// A small mixer of its own on one SDL audio device: a few channels of 16-bit
// mono samples, each with a volume, mixed in the device's callback. The game
// needs no more, and a mixer library would bring a dozen codec libraries along.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace dd::sdl {

class ChannelMixer {
 public:
  static constexpr int kMaxVolume = 128;
  // Called on the audio thread (or, for a halt, on the caller's) when a
  // channel's sound has ended or was halted.
  using EndHook = void (*)(int channel);

  ChannelMixer() = default;
  ~ChannelMixer() { close(); }
  ChannelMixer(const ChannelMixer&) = delete;
  ChannelMixer& operator=(const ChannelMixer&) = delete;

  // Opens the default output at `rate` Hz, mono, SDL converting for the
  // device; false when no device answers.
  bool open(int rate, int bufferFrames, int channels, EndHook onEnd);
  // Halts every channel without reporting, then closes the device.
  void close();
  int channels() const { return static_cast<int>(channels_.size()); }

  bool playing(int channel);
  // Plays `count` samples (which must outlive the play) on a free channel.
  void play(int channel, const std::int16_t* samples, std::size_t count, int volume);
  void setVolume(int channel, int volume);
  // Stops the channel's sound (every channel's for -1), reporting each end.
  void halt(int channel);
  // Whether the channel plays these very samples.
  bool plays(int channel, const std::int16_t* samples);

 private:
  struct Voice {
    const std::int16_t* samples = nullptr;
    std::size_t count = 0, at = 0;
    int volume = kMaxVolume;
  };
  static void SDLCALL fill(void* self, Uint8* stream, int bytes);
  void mix(std::int16_t* out, std::size_t frames);
  bool valid(int channel) const { return channel >= 0 && channel < channels(); }

  SDL_AudioDeviceID device_ = 0;
  EndHook onEnd_ = nullptr;
  std::vector<Voice> channels_;
  std::vector<std::int32_t> sum_;
};

}  // namespace dd::sdl
