#include "platform/sdl/layer_plan.h"

namespace dd::sdl {

LayerPlan planLayer(const Stage& stage, const ChangeTracker& changes, float scale,
                    SDL_Point stageSize, const std::function<SDL_FRect(std::size_t)>& boundsOf) {
  const auto& items = stage.screen().items;
  LayerPlan plan;
  plan.inLayer.assign(items.size(), false);
  plan.key = std::to_string(stage.frame()) + '|' + std::to_string(scale) + '|' +
             std::to_string(stageSize.x) + 'x' + std::to_string(stageSize.y);
  // Changed items are drawn every frame from then on, rather than the layer drawn anew
  // for each change; so is whatever lies over one of them.
  std::vector<SDL_FRect> live;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    const bool named = !item.name.empty();
    // A text field's words come from the game: never in the layer.
    bool drawnEachFrame =
        item.kind == ItemKind::Text || (named && changes.changedThisVisit(item.name));
    const bool moved = named && item.kind != ItemKind::Text && changes.movedThisVisit(item.name);
    SDL_FRect bounds = moved ? SDL_FRect{-1e6f, -1e6f, 2e6f, 2e6f}  // it may go anywhere
                             : boundsOf(i);
    for (std::size_t k = 0; !drawnEachFrame && k < live.size(); ++k)
      drawnEachFrame = SDL_HasIntersectionF(&bounds, &live[k]);
    if (drawnEachFrame) {
      live.push_back(bounds);
      continue;
    }
    plan.inLayer[i] = true;
    // An instance's revision stands for its whole look: the same revision, the same pixels.
    plan.key += ';' + std::to_string(i);
    if (named) plan.key += '=' + std::to_string(stage.revisionOf(item.name));
  }
  return plan;
}

}  // namespace dd::sdl
