// Which of a screen's items the static layer holds: those that have not changed
// since the visit began, unless they lie over one that has (the layer lies
// beneath everything drawn over it).
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/sdl/change_tracking.h"
#include "platform/sdl/drawn_items.h"

namespace dd::sdl {

struct LayerPlan {
  std::vector<bool> inLayer;  // by the item's index on the screen
  std::string key;            // describes the layer's picture: same key, same pixels
};

// The plan for the screen of timeline frame `frame`, from its items' records of this frame.
LayerPlan planLayer(const std::vector<DrawnItem>& items, const ChangeTracker& changes, int frame,
                    float scale, SDL_Point stageSize);

}  // namespace dd::sdl
