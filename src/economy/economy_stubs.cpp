// Club economy screens whose own work is still to come.
#include "economy/leaving.h"
#include "economy/setups.h"
#include "shell/setups.h"

namespace dd {
// Each set-up in this group hands its frame on unchanged to the one shared placeholder and adds
// nothing of its own.
void trainingcampSetup(Game& g, int frame) { placeholderSetup(g, frame); }
void sellandbuyplayersSetup(Game& g, int frame) { placeholderSetup(g, frame); }
void buyplayersSetup(Game& g, int frame) { placeholderSetup(g, frame); }
void sellplayersSetup(Game& g, int frame) { placeholderSetup(g, frame); }
void stadiumSetup(Game& g, int frame) { placeholderSetup(g, frame); }
void stadiumForSaleSetup(Game& g, int frame) { placeholderSetup(g, frame); }
void stadionSellSetup(Game& g, int frame) { placeholderSetup(g, frame); }
// Both calls leave the stage as it is, so a handler may make them before gotoFrame without effect.
void moveOwnStadiumPicturesOff(Game&) {}
void moveSellStadiumPicturesOff(Game&) {}
}  // namespace dd
