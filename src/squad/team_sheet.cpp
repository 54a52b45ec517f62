// Drawing the team-and-tactic screen: the squad table, line totals, formation
// and both holding areas, straight from the game state.
#include <array>
#include <string>

#include "shell/game.h"
#include "squad/line_up.h"

namespace dd {

namespace {
// The eight fields of one row of the sheet, named prefix + column + suffix: a
// squad row is "p7Display" ... "spiller7Display", the Out-field "udnameDisplay".
struct RowFields {
  std::string p, name;
  std::array<std::string, 6> numbers;  // f, t, s, o, m, to
};

RowFields rowFields(const std::string& prefix, const char* nameColumn, const std::string& suffix) {
  RowFields r{prefix + "p" + suffix, prefix + nameColumn + suffix, {}};
  const std::array<const char*, 6> columns{"f", "t", "s", "o", "m", "to"};
  for (std::size_t c = 0; c < columns.size(); ++c) r.numbers[c] = prefix + columns[c] + suffix;
  return r;
}

// Named once: the sheet is redrawn after every press.
const std::array<RowFields, 16>& squadRows() {
  static const auto rows = [] {
    std::array<RowFields, 16> r;
    for (int i = 1; i <= kLastBenchSlot; ++i)
      r[static_cast<std::size_t>(i - 1)] = rowFields("", "spiller", std::to_string(i) + "Display");
    return r;
  }();
  return rows;
}

template <class Record>
void showRow(Game& g, const RowFields& fields, const Record& r, const std::string& name) {
  g.show(fields.p, r.p);
  g.show(fields.name, name);
  const std::array<Whole, 6> numbers{r.f, r.t, r.s, r.o, r.m, r.to};
  for (std::size_t c = 0; c < numbers.size(); ++c) g.show(fields.numbers[c], numbers[c]);
}
}  // namespace

void Game::displayTaktikSiden() {
  static const RowFields inField = rowFields("ind", "name", "Display");
  static const RowFields outField = rowFields("ud", "name", "Display");
  for (int i = 1; i <= kLastBenchSlot; ++i)
    showRow(*this, squadRows()[static_cast<std::size_t>(i - 1)], s.spiller[i],
            s.spiller[i].spiller);
  show("defenseTotalDisplay", s.totals.defenseTotal);
  show("midfieldTotalDisplay", s.totals.midfieldTotal);
  show("attackTotalDisplay", s.totals.attackTotal);
  show("teamTotalDisplay", s.totals.teamTotal);
  show("tacticDisplay", s.tactic);
  showRow(*this, inField, s.ind, s.ind.name);
  showRow(*this, outField, s.ud, s.ud.name);
}

}  // namespace dd
