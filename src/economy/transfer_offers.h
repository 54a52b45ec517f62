// The three transfer offers: their draw, their price tiers and the stadium bonus.
#pragma once

#include <array>
#include <string_view>

#include "state/records.h"

namespace dd {

class Game;

// The five skills of an offered player with the letters of their text fields.
struct OfferSkill {
  std::string_view letter;  // "F" in buyplayerF<k>Display
  Whole SquadSlot::*field;
};
inline constexpr std::array<OfferSkill, 5> kOfferSkills{{
    {"F", &SquadSlot::fitness},
    {"T", &SquadSlot::technique},
    {"S", &SquadSlot::shooting},
    {"O", &SquadSlot::overview},
    {"M", &SquadSlot::mentality},
}};

// Offer k's position, name, five skills (0 to 99 each) and their total.
void drawTransferOffer(Game& g, int k);

// Offer k's price by the tier of its total, drawn and shown.
void drawOfferPrice(Game& g, int k);

// Adds 10 x the owned stadium's rating to every skill of a fresh draw, then
// shows the eight fields of the three offers.
void addStadiumBonus(Game& g);

// The position, name, five skills and total of offer k in their text fields.
void showOfferFields(Game& g, int k);

// Offer k's price in its text field.
void showOfferPrice(Game& g, int k);

// Shows offer k's eight fields, its price and the money.
void showOfferAndMoney(Game& g, int k);

}  // namespace dd
