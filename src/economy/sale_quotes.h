// Sale quotes and selling: each squad slot's price, drawn once per match period.
#pragma once

#include "state/records.h"

namespace dd {

class Game;

// The sale price of a slot's total by the sale tiers, from one draw.
Whole drawSalePrice(Game& g, Whole total);

// Settles slot i's quote for the match period and redraws the table.
void settleSaleQuote(Game& g, int i);

// Sells slot i's player for its quote, or refuses.
void sellPlayer(Game& g, int i);

// Redraws the sell screen's table: all 16 slots with their prices.
void drawSellScreen(Game& g);

}  // namespace dd
