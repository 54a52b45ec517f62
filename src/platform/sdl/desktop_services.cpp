#include "platform/sdl/desktop_services.h"

#include <SDL.h>

#include <cstdio>

namespace dd::sdl {

void SystemBrowser::open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0)
    log_.line(std::string("browser: could not open a page: ") + SDL_GetError());
}

void DesktopAds::showAd() {
  std::uint64_t now = clock_.nowMs();
  if (shows_ > 0 && now - lastShow_ < kCoalesceMs) return;
  ++shows_;
  lastShow_ = now;
}

void StderrLog::line(std::string_view text) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace dd::sdl
