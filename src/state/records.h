// The record types of the game state.
#pragma once

#include <cstdint>
#include <string>

namespace dd {

using Whole = std::int64_t;

// A squad place: position letter, name and five skills with their sum.
// An empty slot holds "-" (team page) or "" (market) as position and name.
struct SquadSlot {
  std::string p;
  std::string spiller;
  Whole f = 0, t = 0, s = 0, o = 0, m = 0;
  Whole to = 0;

  bool operator==(const SquadSlot&) const = default;
};

inline constexpr const char* kTeamPageEmpty = "-";
inline constexpr const char* kMarketEmpty = "";

// The Out-field (ud...) or the In-field (ind...) of the team-and-tactic screen.
// An area is empty when its name is "".
struct HoldingArea {
  std::string p;
  std::string name;
  Whole f = 0, t = 0, s = 0, o = 0, m = 0;
  Whole to = 0;

  bool empty() const { return name.empty(); }
};

struct LineTotals {
  Whole defenseTotal = 0;
  Whole midfieldTotal = 0;
  Whole attackTotal = 0;
  Whole teamTotal = 0;
};

// The bought training camp's additions to the three lines, for one match.
struct CampBonus {
  Whole trainingcampdefense = 0;
  Whole trainingcampmidfield = 0;
  Whole trainingcampattack = 0;
};

struct Opponent {
  std::string clubNameopp;
  Whole defenseTotalopp = 0;
  Whole midfieldTotalopp = 0;
  Whole attackTotalopp = 0;
  Whole teamTotalopp = 0;
};

struct CupState {
  std::string whatCupFinal;  // "" while no cup run is on, else the round's name
  Whole CupEriGang = 0;      // 1 while a cup run is on
  Whole playCupUpdate = 0;   // 1 once the round's opponent has been drawn
};

struct BetSlip {
  Whole betMoney = 0;  // the stake
  Whole odds = 0;
  Whole wonBet = 0;  // stake times odds
};

// One of the five $$$ offers: the club, its line totals and the odds on it.
struct BetOffer {
  std::string PlayDollarTXT;
  Whole defenseTotalClubTXT = 0;
  Whole midfieldTotalClubTXT = 0;
  Whole attackTotalClubTXT = 0;
  Whole teamTotalClubTXT = 0;
  Whole oddsTXT = 0;
};

struct TrainingCampOffer {
  Whole Def = 0;
  Whole Mid = 0;
  Whole Att = 0;
  Whole Price = 0;
};

// One of the three players for sale: name, position, five skills, total and price.
struct TransferOffer {
  std::string buyplayerName;
  std::string buyplayerP;
  Whole buyplayerF = 0, buyplayerT = 0, buyplayerS = 0, buyplayerO = 0, buyplayerM = 0;
  Whole buyplayerTo = 0;
  Whole buyprice = 0;
};

struct SaleQuote {
  Whole sellplayerprice = 0;
  Whole sellPlayerUpdate = 0;
};

struct Stadium {
  std::string stadionName;
  Whole stadionCapacity = 0;
  Whole stadionPrice = 0;
  Whole stadionRating = 0;
};

}  // namespace dd
