// The game's sound: the synthesised library sounds, one channel each play.
// The audio device is open only while something plays: an open device wakes
// its thread for every buffer, silence included.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/channel_mixer.h"
#include "platform/sdl/sound_bank.h"
#include "platform/services.h"

namespace dd::sdl {

// When the audio device is open. The desktop opens it only while something
// plays. A browser lets a page start audio only from a gesture of the
// player's: there the device opens on the first tap and stays open, and a play
// before that tap is skipped, never kept for later.
enum class SoundDevice { OpenWhilePlaying, OpenFromFirstTap };
// The platform's choice; each platform defines it.
SoundDevice platformSoundDevice();

class MixerSound : public Sound {
 public:
  // Mono at this rate: the game's sounds are crowds and cheers, not music.
  static constexpr int kSampleRate = 22050;

  // Starts the audio system and, with `librarySounds`, the making of the
  // library sounds; without a sound system it runs silent and every play gives
  // no channel.
  explicit MixerSound(int channels = 16, bool librarySounds = true,
                      SoundDevice device = SoundDevice::OpenWhilePlaying);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  bool silent() const { return !available_; }
  // A tap of the player's: the first one opens a device that waits for it.
  void tapped();
  // Adds (or replaces) a sound of mono samples in [-1, 1] at kSampleRate.
  void addSound(const std::string& name, const std::vector<float>& samples);

  // The returned channel names this one play: once its sound has ended, volume
  // changes and end notices on it do nothing, even if the mixer reuses its voice.
  MaybeChannel play(std::string_view librarySound, double volume) override;
  void setVolume(MaybeChannel channel, double volume) override;
  void notifyEnd(MaybeChannel channel, std::function<void()> onEnd) override;
  // Halts everything; a halted sound reports no end.
  void stopAll() override;

  // The mixer reports ends on its audio thread; they reach the main thread as
  // SDL user events of this type.
  Uint32 endEventType() const { return endEvent_; }
  // On the main thread, for an event of endEventType(): the end notices to run.
  std::vector<std::function<void()>> ended(const SDL_Event& event);
  std::size_t playing() const { return voices_.size(); }
  bool deviceOpen() const { return deviceOpen_; }

 private:
  struct Voice {
    int mixerChannel;
    bool halted = false;
    std::vector<std::function<void()>> onEnd;
  };

  bool openDevice();
  void closeDevice();
  // Closes the device once nothing plays, where the platform closes it.
  void closeIfIdle();

  bool available_ = false;
  bool fromFirstTap_;
  bool waitingForTap_;
  bool deviceOpen_ = false;
  int channelsWanted_;
  int channels_ = 0;
  Uint32 endEvent_ = 0;
  SoundBank bank_;
  ChannelMixer mixer_;  // plays the bank's samples
  std::map<Channel, Voice> voices_;
  // Per mixer channel, the plays in the order the mixer will report their ends.
  std::vector<std::deque<Channel>> queued_;
  Channel next_ = 1;
};

}  // namespace dd::sdl
