// The result screen's dollar bill: it slides towards the manager after a win and towards the
// fire after a loss, until it touches a stop marker.
#pragma once

namespace dd {
class Game;

// Puts the bill, the fire and the three manager figures back as the stage places them.
void placeBillPictures(Game& g);
// Makes the bill, the fire and the three figures transparent (a cup match's result).
void hideBillPictures(Game& g);
// Puts the bill where a $$$ result starts it, between the manager and the fire.
void placeBillAtItsStart(Game& g);
// Attaches the bill's move and then its stop test to the frame tick.
void startDollarBill(Game& g);
// Removes both handlers (the result screen's leaving step).
void stopDollarBill(Game& g);

// One frame of the bill: a step in the result's direction while it moves, the figure of
// the result shown.
void moveBill(Game& g);
// The bill stops once it touches either stop marker.
void haltBillAtMarker(Game& g);
}  // namespace dd
