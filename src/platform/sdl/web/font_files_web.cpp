// In a browser the font files come with the page's preloaded data.
#include "platform/sdl/fonts.h"

namespace dd::sdl {

std::string findFontFile(const std::string& family, Weight weight) {
  if (family != "DejaVu Sans") return "";
  return weight == Weight::Bold ? "/fonts/DejaVuSans-Bold.ttf" : "/fonts/DejaVuSans.ttf";
}

}  // namespace dd::sdl
