// The basics the drawing files share, knowing nothing of the stage: a layout's
// colour, a rectangle in floats, a filled rounded rectangle.
#pragma once

#include <SDL.h>

#include <string_view>

namespace dd::sdl {

// "#rrggbb" as a colour; anything else gives `fallback`.
SDL_Color parseColor(std::string_view hex, SDL_Color fallback);

inline SDL_FRect toFRect(const SDL_Rect& r) {
  return SDL_FRect{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                   static_cast<float>(r.h)};
}

// Fills a rectangle with rounded corners of `radius` (stage pixels), blended.
void fillRoundedRect(SDL_Renderer* r, const SDL_FRect& box, float radius, SDL_Color color);

}  // namespace dd::sdl
