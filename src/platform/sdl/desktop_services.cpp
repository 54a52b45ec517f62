/*
 * Hands addresses to the system, counts advert requests and writes notices to standard error.
 */
#include "platform/sdl/desktop_services.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace dd::sdl {

void SystemBrowser::open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0)
    notice(std::string("The web page could not be opened: ") + SDL_GetError());
}

void DesktopAds::showAd() {
  std::uint64_t now = clock_.nowMs();
  // Measured from the last counted show: requests at 0, 900 and 1100 ms count as two, since the
  // one at 900 doesn't move lastShow_.
  if (shows_ > 0 && now - lastShow_ < kCoalesceMs) return;
  ++shows_;
  lastShow_ = now;
}

bool StderrLog::askedFor() {
  const char* asked = std::getenv("DUGOUT_TRACE");
  return asked && *asked;
}

void StderrLog::line(std::string_view text) {
  if (shown_) notice(text);
}

void notice(std::string_view text) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace dd::sdl
