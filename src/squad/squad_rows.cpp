#include "squad/squad_rows.h"

#include <array>
#include <string>

#include "shell/game.h"
#include "squad/line_up.h"
#include "squad/position_letters.h"

namespace dd {

namespace {
// The eight fields of one row, named prefix + column + suffix: the columns are the
// layout's letters of position, name, the five skills and the total.
struct RowFields {
  std::string position, name;
  std::array<std::string, 6> numbers;  // the five skills and the total
};

RowFields rowFields(const std::string& prefix, const char* nameColumn, const std::string& suffix) {
  RowFields r{prefix + "p" + suffix, prefix + nameColumn + suffix, {}};
  const std::array<const char*, 6> columns{"f", "t", "s", "o", "m", "to"};
  for (std::size_t c = 0; c < columns.size(); ++c) r.numbers[c] = prefix + columns[c] + suffix;
  return r;
}

// Named once: the tables are redrawn after every press.
const RowFields& squadRow(int i) {
  static const auto rows = [] {
    std::array<RowFields, kLastBenchSlot> r;
    for (int k = 1; k <= kLastBenchSlot; ++k)
      r[static_cast<std::size_t>(k - 1)] = rowFields("", "spiller", std::to_string(k) + "Display");
    return r;
  }();
  return rows[static_cast<std::size_t>(i - 1)];
}

void showRow(Game& g, const RowFields& fields, const SquadSlot& r) {
  g.show(fields.position, positionLetter(r.position));
  g.show(fields.name, r.name);
  const std::array<Whole, 6> numbers{r.fitness,  r.technique, r.shooting,
                                     r.overview, r.mentality, r.total};
  for (std::size_t c = 0; c < numbers.size(); ++c) g.show(fields.numbers[c], numbers[c]);
}
}  // namespace

void showSquadRow(Game& g, int i) {
  showRow(g, squadRow(i), g.state.squad[i]);
}

void showHoldingAreaRows(Game& g) {
  static const RowFields inField = rowFields("ind", "name", "Display");
  static const RowFields outField = rowFields("ud", "name", "Display");
  showRow(g, inField, g.state.inField.player);
  showRow(g, outField, g.state.outField.player);
}

}  // namespace dd
