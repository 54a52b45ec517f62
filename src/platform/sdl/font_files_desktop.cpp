// On the desktop the font files are wherever fontconfig knows them.
#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <system_error>

#include "platform/sdl/fonts.h"

namespace dd::sdl {

namespace {
// Where Debian's fonts-dejavu-core puts the game's family. Found there, the
// game does without fontconfig, whose start reads the cache of every font on
// the machine and costs the first frame several milliseconds.
std::string debianDejaVuFile(const std::string& family, Weight weight) {
  if (family != "DejaVu Sans") return "";
  const char* file = weight == Weight::Bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                            : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::error_code ec;
  return std::filesystem::is_regular_file(file, ec) ? file : "";
}
}  // namespace

std::string findFontFile(const std::string& family, Weight weight) {
  if (std::string known = debianDejaVuFile(family, weight); !known.empty()) return known;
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
