// The three transfer offers: their draw, their price tiers and the stadium bonus.
#pragma once

#include <array>
#include <string_view>

#include "state/records.h"

namespace dd {

class Game;

// The five skills of an offer with the letters of their text fields.
struct OfferSkill {
  std::string_view letter;  // "F" in buyplayerF<k>Display
  Whole TransferOffer::*field;
};
inline constexpr std::array<OfferSkill, 5> kOfferSkills{{
    {"F", &TransferOffer::buyplayerF},
    {"T", &TransferOffer::buyplayerT},
    {"S", &TransferOffer::buyplayerS},
    {"O", &TransferOffer::buyplayerO},
    {"M", &TransferOffer::buyplayerM},
}};

// Offer k's position, name, five skills (0 to 99 each) and their total.
void drawTransferOffer(Game& g, int k);

// Offer k's price by the tier of its total, drawn and shown.
void buyPricefunc(Game& g, int k);

// Adds 10 x the owned stadium's rating to every skill of a fresh draw, then
// shows the eight fields of the three offers.
void stadionRankingFunction(Game& g);

// The position, name, five skills and total of offer k in their text fields.
void showOfferFields(Game& g, int k);

// Shows offer k's eight fields, its price and the money.
void buyplayerDisplayFunk(Game& g, int k);

}  // namespace dd
