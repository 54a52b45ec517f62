// On the desktop the font files are wherever fontconfig knows them.
#include <fontconfig/fontconfig.h>

#include "platform/sdl/fonts.h"

namespace dd::sdl {

std::string findFontFile(const std::string& family, Weight weight) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return "";
  std::string query = family + (weight == Weight::Bold ? ":bold" : ":regular");
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  std::string file;
  if (match) {
    FcChar8* found = nullptr;
    FcChar8* path = nullptr;
    // fontconfig always offers some font: take it only if it is the family asked for.
    if (FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
        family == reinterpret_cast<const char*>(found) &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
      file = reinterpret_cast<const char*>(path);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return file;
}

}  // namespace dd::sdl
