// Set-ups of the club economy's screens.
#pragma once

namespace dd {
class Game;

void trainingcampSetup(Game& g, int frame);
void sellandbuyplayersSetup(Game& g, int frame);
void buyplayersSetup(Game& g, int frame);
void sellplayersSetup(Game& g, int frame);
void stadiumSetup(Game& g, int frame);
void stadiumForSaleSetup(Game& g, int frame);  // "stadium1" to "stadium5"
void stadiumSellSetup(Game& g, int frame);
}  // namespace dd
