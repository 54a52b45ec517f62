#include "platform/sdl/fonts.h"

#include <algorithm>

#include "platform/sdl/startup_error.h"

namespace dd::sdl {

namespace {
constexpr const char* kFamily = "DejaVu Sans";
}

Fonts::Fonts() {
  files_[0] = findFontFile(kFamily, Weight::Regular);
  files_[1] = findFontFile(kFamily, Weight::Bold);
  if (files_[0].empty())
    throw StartupError("The font DejaVu Sans is missing (install fonts-dejavu-core).");
  if (files_[1].empty()) files_[1] = files_[0];
  if (TTF_Init() != 0)
    throw StartupError(std::string("The font renderer could not start: ") + TTF_GetError());
  // Open one size now, so a broken font file stops the game at start, not mid-screen.
  TTF_Font* probe = TTF_OpenFont(files_[0].c_str(), 16);
  if (!probe) {
    TTF_Quit();
    throw StartupError("The font file " + files_[0] + " could not be read.");
  }
  open_.emplace(std::make_pair(16, Weight::Regular), probe);
}

Fonts::~Fonts() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* Fonts::get(int px, Weight weight) {
  px = std::clamp(px, 4, 400);
  auto key = std::make_pair(px, weight);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  const std::string& file = files_[weight == Weight::Bold ? 1 : 0];
  TTF_Font* font = TTF_OpenFont(file.c_str(), px);
  if (!font) font = TTF_OpenFont(files_[0].c_str(), px);
  if (!font) throw StartupError("The font file " + file + " could not be read.");
  open_.emplace(key, font);
  return font;
}

}  // namespace dd::sdl
