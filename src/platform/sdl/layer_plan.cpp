#include "platform/sdl/layer_plan.h"

namespace dd::sdl {

LayerPlan planLayer(const std::vector<DrawnItem>& items, const ChangeTracker& changes, int frame,
                    float scale, SDL_Point stageSize) {
  LayerPlan plan;
  plan.inLayer.assign(items.size(), false);
  plan.key = std::to_string(frame) + '|' + std::to_string(scale) + '|' +
             std::to_string(stageSize.x) + 'x' + std::to_string(stageSize.y);
  // Changed items are drawn every frame from then on, rather than the layer drawn anew
  // for each change; so is whatever lies over one of them.
  std::vector<SDL_FRect> live;
  for (const DrawnItem& d : items) {
    const Item& item = *d.item;
    // A text field's words come from the game: never in the layer.
    bool drawnEachFrame =
        item.kind == ItemKind::Text || (d.named && changes.changedThisVisit(item.name));
    const bool moved = d.named && item.kind != ItemKind::Text && changes.movedThisVisit(item.name);
    const SDL_FRect bounds = moved ? SDL_FRect{-1e6f, -1e6f, 2e6f, 2e6f}  // it may go anywhere
                                   : d.bounds;
    for (std::size_t k = 0; !drawnEachFrame && k < live.size(); ++k)
      drawnEachFrame = SDL_HasIntersectionF(&bounds, &live[k]);
    if (drawnEachFrame) {
      live.push_back(bounds);
      continue;
    }
    plan.inLayer[d.index] = true;
    // An instance's revision stands for its whole look: the same revision, the same pixels.
    plan.key += ';' + std::to_string(d.index);
    if (d.named) plan.key += '=' + std::to_string(d.revision);
  }
  return plan;
}

}  // namespace dd::sdl
