// The five club lists: list k names the $$$ offer k; lists 1 to 4 also give the cup's
// opponents of the 1/8 Final, 1/4 Final, 1/2 Final and Final.
#pragma once

#include <array>
#include <string_view>

namespace dd {

using ClubList = std::array<std::string_view, 20>;
extern const std::array<ClubList, 5> kClubLists;

// Club list k, k = 1 to 5.
inline const ClubList& clubList(int k) {
  return kClubLists[static_cast<std::size_t>(k - 1)];
}

}  // namespace dd
