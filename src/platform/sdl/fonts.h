// DejaVu Sans, opened once per pixel size from the file the platform names.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

namespace dd::sdl {

enum class Weight { Regular, Bold };

// The file of a font family and style, or "" when the platform has no such family
// (fontconfig on the desktop, the preloaded data in a browser).
std::string findFontFile(const std::string& family, Weight weight);

class Fonts {
 public:
  // Throws StartupError naming the font when DejaVu Sans is not installed.
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The font at `px` pixels; never null.
  TTF_Font* get(int px, Weight weight);

 private:
  std::string files_[2];
  std::map<std::pair<int, Weight>, TTF_Font*> open_;
};

}  // namespace dd::sdl
