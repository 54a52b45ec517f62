#pragma once

namespace dd {
class Game;

void teamandtacticSetup(Game& g, int frame);
}  // namespace dd
