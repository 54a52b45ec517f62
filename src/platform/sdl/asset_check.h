// Start-up check that every art file the layout names is there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/layout.h"

namespace dd::sdl {

// Every art name that a picture or a clip track of the layout uses, once each, sorted.
std::vector<std::string> artNames(const Layout& layout);

// Throws StartupError with one sentence naming the missing files.
void checkArt(const Layout& layout, const std::filesystem::path& artDir);

}  // namespace dd::sdl
