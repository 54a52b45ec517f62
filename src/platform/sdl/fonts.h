// DejaVu Sans, one face per weight from the file the platform names, set to
// the pixel size each use asks for: every face open costs about a third of a
// megabyte, and a screen uses a dozen sizes.
#pragma once

#include <SDL_ttf.h>

#include <string>

namespace dd::sdl {

enum class Weight { Regular, Bold };

// The file of a font family and style, or "" when the platform has no such family
// (fontconfig on the desktop, the preloaded data in a browser).
std::string findFontFile(const std::string& family, Weight weight);

class Fonts {
 public:
  // Throws StartupError naming the font when DejaVu Sans is not installed.
  Fonts();
  // The faces from these files (the bold one "": the regular face stands in);
  // throws StartupError naming the regular file when it cannot be read.
  Fonts(std::string regularFile, std::string boldFile);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The font at `px` pixels; never null. It stays at that size until the next
  // get(): use it before asking for another. A weight whose file cannot be read
  // when first asked for is drawn in the regular face, open since the start.
  TTF_Font* get(int px, Weight weight);

 private:
  struct Face {
    TTF_Font* font = nullptr;
    int px = 0;
    bool unreadable = false;  // tried and failed: a missing file stays missing
  };
  TTF_Font* open(Weight weight, int px);
  Face& faceOf(Weight weight, int px);

  std::string files_[2];
  Face faces_[2];
};

}  // namespace dd::sdl
