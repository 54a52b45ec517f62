// The $$$ screen: five offers drawn once per match period, the odds table and the stake.
#pragma once

#include "state/records.h"

namespace dd {
class Game;

// The odds of an offer by its team total.
Whole oddsForTeamTotal(Whole teamTotal);

// Fills the screen's fields: stake, money and the five offers.
void showBetScreen(Game& g);

// The stake buttons and the club press of offer k (1 to 5).
void raiseStake(Game& g);
void lowerStake(Game& g);
void betOnOffer(Game& g, int k);

inline constexpr Whole kStakeStep = 100;
inline constexpr Whole kMaximumBet = 1000;
}  // namespace dd
