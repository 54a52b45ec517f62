// The services the game calls besides the stage: sound, browser, adverts, debug log, random.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dd {

using Channel = std::uint32_t;
using MaybeChannel = std::optional<Channel>;

// Library sounds, each played once on a channel of its own. Every operation on
// a channel that could not be had (std::nullopt) does nothing.
class Sound {
 public:
  virtual ~Sound() = default;
  virtual MaybeChannel play(std::string_view librarySound, double volume) = 0;
  virtual void setVolume(MaybeChannel channel, double volume) = 0;
  // Calls `onEnd` once, when the channel's sound has played to its end.
  virtual void notifyEnd(MaybeChannel channel, std::function<void()> onEnd) = 0;
  virtual void stopAll() = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  // Opens the address in the system browser; a failure changes nothing in the game.
  virtual void open(const std::string& url) = 0;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void setPublisherKey(const std::string& key) = 0;  // never logged or shown
  virtual void cacheAds() = 0;
  virtual void showAd() = 0;
};

// Trace lines for developers; players never see them.
class DebugLog {
 public:
  virtual ~DebugLog() = default;
  virtual void line(std::string_view text) = 0;
};

// Uniform u in [0, 1). Every random draw of the game goes through it, in order.
class Random {
 public:
  virtual ~Random() = default;
  virtual double next() = 0;
};

}  // namespace dd
