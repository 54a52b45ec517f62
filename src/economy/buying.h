#pragma once

namespace dd {
class Game;

// Buys offer k into the first free squad slot, or refuses.
void buyOffer(Game& g, int k);
}  // namespace dd
