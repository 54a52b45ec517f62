// The desktop's browser, advertising service and debug log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/services.h"

namespace dd::sdl {

// Opens addresses with the system's own handler (no shell in between).
class SystemBrowser : public Browser {
 public:
  void open(const std::string& url) override;
};

// The desktop has no advertising network: requests are noted and show nothing.
// Show requests close together (start-up and the home screen ask at once)
// count as one, as a real advert would be on screen for a while.
class DesktopAds : public AdService {
 public:
  static constexpr std::uint64_t kCoalesceMs = 1000;
  explicit DesktopAds(const Clock& clock) : clock_(clock) {}
  void setPublisherKey(const std::string& key) override { keySet_ = !key.empty(); }
  void cacheAds() override { cached_ = true; }
  void showAd() override;

  bool keySet() const { return keySet_; }
  bool cached() const { return cached_; }
  std::size_t shows() const { return shows_; }

 private:
  const Clock& clock_;
  bool keySet_ = false;
  bool cached_ = false;
  std::size_t shows_ = 0;
  std::uint64_t lastShow_ = 0;
};

// The game's trace lines are for its developers, never the player: they reach
// standard error only when the DUGOUT_TRACE environment variable is set.
class StderrLog : public DebugLog {
 public:
  explicit StderrLog(bool shown) : shown_(shown) {}
  static bool askedFor();  // DUGOUT_TRACE set and not empty
  void line(std::string_view text) override;

 private:
  bool shown_;
};

// One line the player should read on the terminal, such as a silent start.
void notice(std::string_view text);

}  // namespace dd::sdl
