// The library sounds: names and lengths, shared by the synthesiser and the headless backend.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dd {

struct LibrarySound {
  std::string_view name;
  std::uint32_t lengthMs;
};

inline constexpr std::array<LibrarySound, 5> kLibrarySounds{{
    {"tilskuer1mainlyd", 24000},
    {"tilskuer2mainlyd", 24000},
    {"tilskuer3mainlyd", 24000},
    {"tilskuergoalsound", 3500},
    {"almostgoalsound", 2200},
}};

inline std::optional<LibrarySound> findLibrarySound(std::string_view name) {
  for (const auto& s : kLibrarySounds)
    if (s.name == name) return s;
  return std::nullopt;
}

}  // namespace dd
