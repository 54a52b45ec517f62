#pragma once

namespace dd {
class Game;

// buyplayerFunk<k>: buys offer k into the first free squad slot, or refuses.
void buyplayerFunk(Game& g, int k);
}  // namespace dd
