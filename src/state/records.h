// The record types of the game state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "state/cup_round.h"

namespace dd {

using Whole = std::int64_t;

// A player's position, or what a squad place holds instead when it has no player (one of
// its two empty forms) or when it is the transfer market's placeholder, drawn over before any
// screen shows it. Each shows as its own letter (squad/position_letters.h).
enum class Position : std::uint8_t {
  MarketEmpty,    // the market's empty form; an empty holding area and a bought offer hold it too
  TeamPageEmpty,  // the team page's empty form
  Keeper,
  Defender,
  Midfielder,
  Attacker,
  Undrawn,  // the placeholder transfer offer
};

// A squad place: position, name, five skills and their sum. An empty slot holds one of two
// forms in its position and name: the team page's (TeamPageEmpty, "-") or the market's
// (MarketEmpty, "", as a default slot).
struct SquadSlot {
  Position position = Position::MarketEmpty;
  std::string name;
  Whole fitness = 0, technique = 0, shooting = 0, overview = 0, mentality = 0;
  Whole total = 0;

  bool operator==(const SquadSlot&) const = default;
};

inline constexpr const char* kTeamPageEmptyName = "-";
inline constexpr const char* kMarketEmptyName = "";

// The Out-field or the In-field of the team-and-tactic screen: at most one player,
// none when the player's name is "".
struct HoldingArea {
  SquadSlot player;

  bool empty() const { return player.name.empty(); }
};

struct LineTotals {
  Whole defenseTotal = 0;
  Whole midfieldTotal = 0;
  Whole attackTotal = 0;
  Whole teamTotal = 0;
};

// The bought training camp's additions to the three lines, for one match.
struct CampBonus {
  Whole defense = 0;
  Whole midfield = 0;
  Whole attack = 0;
};

struct Opponent {
  std::string clubName;
  LineTotals totals;
};

struct CupState {
  // The round due or being played; none while no cup run is on.
  std::optional<CupRound> round;
  bool opponentDrawn = false;  // the current round's opponent stays for its rematches

  // A cup run locks the $$$ screen.
  bool running() const { return round.has_value(); }
};

struct BetSlip {
  Whole stake = 0;
  Whole odds = 0;
  Whole prize = 0;  // stake times odds
};

// One of the five $$$ offers: the club, its line totals and the odds on it.
struct BetOffer {
  std::string clubName;
  LineTotals totals;
  Whole odds = 0;
};

struct TrainingCampOffer {
  Whole defense = 0;
  Whole midfield = 0;
  Whole attack = 0;
  Whole price = 0;
};

// One of the three players for sale and his price.
struct TransferOffer {
  SquadSlot player;
  Whole price = 0;
};

struct SaleQuote {
  Whole price = 0;
  bool drawn = false;  // drawn for this match period
};

struct Stadium {
  std::string name;
  Whole capacity = 0;
  Whole price = 0;
  Whole rating = 0;
};

}  // namespace dd
