#include "platform/sdl/fonts.h"

#include <algorithm>
#include <utility>

#include "platform/sdl/startup_error.h"

namespace dd::sdl {

namespace {
constexpr const char* kFamily = "DejaVu Sans";

// Each weight's place in the file and face tables.
std::size_t slotOf(Weight weight) {
  return weight == Weight::Bold ? 1 : 0;
}
}  // namespace

Fonts::Fonts()
    : Fonts(findFontFile(kFamily, Weight::Regular), findFontFile(kFamily, Weight::Bold)) {}

Fonts::Fonts(std::string regularFile, std::string boldFile) {
  files_[0] = std::move(regularFile);
  files_[1] = std::move(boldFile);
  if (files_[0].empty())
    throw StartupError("The font DejaVu Sans is missing (install fonts-dejavu-core).");
  if (files_[1].empty()) files_[1] = files_[0];
  if (TTF_Init() != 0)
    throw StartupError(std::string("The font renderer could not start: ") + TTF_GetError());
  // Open the regular face now, so a broken font file stops the game at start, not mid-screen.
  if (!open(Weight::Regular, 16)) {
    TTF_Quit();
    throw StartupError("The font file " + files_[0] + " could not be read.");
  }
}

Fonts::~Fonts() {
  for (auto& face : faces_)
    if (face.font) TTF_CloseFont(face.font);
  TTF_Quit();
}

TTF_Font* Fonts::open(Weight weight, int px) {
  Face& face = faces_[slotOf(weight)];
  face.font = TTF_OpenFont(files_[slotOf(weight)].c_str(), px);
  if (!face.font) face.font = TTF_OpenFont(files_[0].c_str(), px);
  face.px = px;
  return face.font;
}

Fonts::Face& Fonts::faceOf(Weight weight, int px) {
  Face& face = faces_[slotOf(weight)];
  if (face.font || (!face.unreadable && open(weight, px))) return face;
  face.unreadable = true;
  return faces_[slotOf(Weight::Regular)];
}

TTF_Font* Fonts::get(int px, Weight weight) {
  px = std::clamp(px, 4, 400);
  Face& face = faceOf(weight, px);
  // A size the face cannot take leaves it at the last one it could.
  if (face.px != px && TTF_SetFontSize(face.font, px) == 0) face.px = px;
  return face.font;
}

}  // namespace dd::sdl
