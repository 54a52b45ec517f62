// The starting squad: the sixteen players every game begins with.
#pragma once

#include <array>
#include <string_view>

#include "state/records.h"

namespace dd {

struct StartingPlayer {
  Position position;
  std::string_view name;
  Whole fitness, technique, shooting, overview, mentality;
};

// Slots 1 to 16 in order. The sell screen recognises these exact names as the
// starting squad (they sell for 0); no transfer offer is ever drawn from them.
inline constexpr std::array<StartingPlayer, 16> kStartingSquad{{
    {Position::Keeper, "P. Alvarenga", 27, 30, 32, 26, 40},
    {Position::Defender, "T. Brodersen", 43, 35, 23, 42, 31},
    {Position::Defender, "M. Castellano", 38, 29, 33, 46, 38},
    {Position::Defender, "J. Dahlquist", 42, 45, 26, 32, 37},
    {Position::Defender, "R. Esposito", 25, 28, 41, 39, 35},
    {Position::Midfielder, "L. Fontaine", 34, 40, 42, 38, 25},
    {Position::Midfielder, "K. Gundersen", 37, 46, 38, 27, 31},
    {Position::Midfielder, "S. Halloran", 35, 33, 44, 48, 38},
    {Position::Midfielder, "D. Iturbe", 20, 36, 40, 33, 29},
    {Position::Attacker, "N. Jablonski", 24, 32, 46, 34, 22},
    {Position::Attacker, "E. Kovalenko", 43, 31, 28, 35, 30},
    {Position::Defender, "B. Lindqvist", 18, 20, 29, 31, 22},
    {Position::Defender, "O. Moreau", 15, 15, 22, 30, 32},
    {Position::Midfielder, "F. Nakamura", 20, 25, 22, 31, 28},
    {Position::Attacker, "H. Oyelaran", 17, 17, 22, 18, 13},
    {Position::Attacker, "V. Pellegrini", 20, 36, 40, 33, 29},
}};

inline bool isStartingPlayerName(std::string_view name) {
  for (const auto& player : kStartingSquad)
    if (player.name == name) return true;
  return false;
}

}  // namespace dd
