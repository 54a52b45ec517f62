// Set-ups of the club economy's screens.
#pragma once

namespace dd {
class Game;

void trainingCampSetup(Game& g, int frame);
void transferHubSetup(Game& g, int frame);
void buyPlayersSetup(Game& g, int frame);
void sellPlayersSetup(Game& g, int frame);
void stadiumSetup(Game& g, int frame);
void stadiumForSaleSetup(Game& g, int frame);  // "stadium1" to "stadium5"
void stadiumSellSetup(Game& g, int frame);
}  // namespace dd
