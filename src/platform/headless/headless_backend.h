// The headless backend: virtual time and services that record what the game asked of them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/layout.h"
#include "platform/seeded_random.h"
#include "platform/services_bundle.h"

namespace dd::headless {

class VirtualClock : public Clock {
 public:
  explicit VirtualClock(std::uint64_t start = 0) : now_(start) {}
  std::uint64_t nowMs() const override { return now_; }
  void set(std::uint64_t t) { now_ = t; }

 private:
  std::uint64_t now_;
};

// What the game asked of the services, in order, since the last take().
struct Record {
  std::vector<std::string> ads;  // "setPublisherKey", "cacheAds", "showAd"
  std::vector<std::string> urls;
  std::vector<std::string> sounds;  // library sounds played
  std::vector<std::string> trace;   // debug-log lines
};

class RecordingAds : public AdService {
 public:
  explicit RecordingAds(Record& r) : r_(r) {}
  void setPublisherKey(const std::string& key) override {
    keyLength_ = key.size();
    r_.ads.push_back("setPublisherKey");
  }
  void cacheAds() override { r_.ads.push_back("cacheAds"); }
  void showAd() override { r_.ads.push_back("showAd"); }
  std::size_t keyLength() const { return keyLength_; }

 private:
  Record& r_;
  std::size_t keyLength_ = 0;
};

class RecordingBrowser : public Browser {
 public:
  explicit RecordingBrowser(Record& r) : r_(r) {}
  void open(const std::string& url) override { r_.urls.push_back(url); }

 private:
  Record& r_;
};

class RecordingLog : public DebugLog {
 public:
  explicit RecordingLog(Record& r) : r_(r) {}
  void line(std::string_view text) override { r_.trace.emplace_back(text); }

 private:
  Record& r_;
};

// Plays nothing; keeps each channel's volume and reports its end on the
// scheduler after the library sound's length, as a real mixer would.
class RecordingSound : public Sound {
 public:
  RecordingSound(Record& r, Scheduler& scheduler) : r_(r), scheduler_(scheduler) {}
  MaybeChannel play(std::string_view librarySound, double volume) override;
  void setVolume(MaybeChannel channel, double volume) override;
  void notifyEnd(MaybeChannel channel, std::function<void()> onEnd) override;
  void stopAll() override;

  // Test hooks: refuse every channel; read a channel's state (an ended one reads
  // as silent and not playing).
  void refuseChannels(bool refuse) { refuse_ = refuse; }
  double volume(Channel c) const;
  bool isPlaying(Channel c) const;
  std::size_t channels() const { return voices_.size(); }  // playing now
  std::size_t stopAllCalls() const { return stopAllCalls_; }

 private:
  struct Voice {  // a channel that plays, until its end or a stop
    double volume;
    TimerId endTimer;
    std::vector<std::function<void()>> onEnd;
  };
  Record& r_;
  Scheduler& scheduler_;
  std::map<Channel, Voice> voices_;
  Channel next_ = 1;
  bool refuse_ = false;
  std::size_t stopAllCalls_ = 0;
};

// One whole headless platform: stage, scheduler, virtual clock, recording services.
// The null backend of the game: nothing is shown or heard, and time passes only when asked.
class Backend final : public dd::Backend {
 public:
  explicit Backend(const Layout& layout, std::uint64_t clockStart = 0);

  Services services() override {
    return Services{stage, scheduler, clock, sound, browser, ads, log, random};
  }
  // A press completed by a lift is delivered at once: each call is a moment of its own.
  PointerInput& pointers() override { return pointers_; }
  // Advances virtual time by `ms`, running every timer, tick and clip due on the way,
  // each at its own due time.
  void advance(std::uint64_t ms);
  // The virtual time passes at once; there is no window to close.
  bool runFor(std::uint64_t ms) override {
    advance(ms);
    return true;
  }
  Record take();

  Record record;
  VirtualClock clock;
  Scheduler scheduler;
  Stage stage;
  RecordingSound sound;
  RecordingBrowser browser;
  RecordingAds ads;
  RecordingLog log;
  SeededRandom random;

 private:
  PointerInput pointers_{stage};
};

}  // namespace dd::headless
