/*
 * Gathers the art names a layout uses and looks for their files before anything is drawn. Missing
 * files are collected first, so one error names them all.
 */
#include "platform/sdl/asset_check.h"

#include <set>

#include "platform/sdl/startup_error.h"

namespace dd::sdl {

std::vector<std::string> artNames(const Layout& layout) {
  std::set<std::string> names;
  for (const auto& f : layout.frames)
    for (const auto& item : f.items)
      if (item.kind == ItemKind::Picture && !item.art.empty()) names.insert(item.art);
  for (const auto& [name, cls] : layout.clips)
    for (const auto& track : cls.tracks) names.insert(track.art);
  // The set has already removed duplicates and sorted the names, so the error text comes out in a
  // stable order.
  return {names.begin(), names.end()};
}

void checkArt(const Layout& layout, const std::filesystem::path& artDir) {
  std::vector<std::string> missing;
  for (const auto& art : artNames(layout)) {
    std::error_code ec;
    // With `ec` passed, a file system error gives false instead of throwing, so an unreadable path
    // is reported as missing.
    if (!std::filesystem::is_regular_file(artDir / (art + ".svg"), ec))
      missing.push_back(art + ".svg");
  }
  if (missing.empty()) return;
  std::string list;
  for (std::size_t i = 0; i < missing.size(); ++i) list += (i ? ", " : "") + missing[i];
  throw StartupError(std::string(missing.size() == 1 ? "The art file " : "The art files ") + list +
                     " named by the stage layout " + (missing.size() == 1 ? "is" : "are") +
                     " missing from " + artDir.string() + ".");
}

}  // namespace dd::sdl
