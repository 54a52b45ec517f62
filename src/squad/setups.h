#pragma once

namespace dd {
class Game;

void teamSheetSetup(Game& g, int frame);
}  // namespace dd
