// Which of a screen's items the static layer holds: those that have not changed
// since the visit began, unless they lie over one that has (the layer lies
// beneath everything drawn over it).
#pragma once

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/change_tracking.h"
#include "platform/stage.h"

namespace dd::sdl {

struct LayerPlan {
  std::vector<bool> inLayer;  // by the item's index on the screen
  std::string key;            // describes the layer's picture: same key, same pixels
};

// `boundsOf` gives where an item of the screen paints, in stage pixels.
LayerPlan planLayer(const Stage& stage, const ChangeTracker& changes, float scale,
                    SDL_Point stageSize, const std::function<SDL_FRect(std::size_t)>& boundsOf);

}  // namespace dd::sdl
