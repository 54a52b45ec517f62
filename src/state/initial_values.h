#pragma once

#include "state/game_state.h"

namespace dd {

// Gives every field that a new game starts from its start value. The play-time
// clock is the initial-values step's own (shell/startup.cpp).
void setStartValues(GameState& state);

// The per-match offers back to their start values (also the after-match reset's work).
void clearBetOffers(GameState& state);
void clearTrainingCampOffers(GameState& state);
void clearTransferOffers(GameState& state);
void clearSaleQuotes(GameState& state);

}  // namespace dd
