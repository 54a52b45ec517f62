#include "match/chance_table.h"

#include <algorithm>

namespace dd {

ChanceSplit chanceSplit(Whole d) {
  // A level game is not split evenly: the opponent keeps 116 of the 230 numbers.
  if (d == 0) return {{1, 114}, {115, kChanceScale}};
  // k counts the started hundreds of the difference, capped at 11.
  Whole magnitude = d > 0 ? d : -d;
  Whole k = std::min<Whole>((magnitude + 99) / 100, 11);
  Whole edge = 120 - 10 * k;  // the numbers left to the weaker side
  if (d > 0) return {{edge + 1, kChanceScale}, {1, edge}};
  return {{1, edge}, {edge + 1, kChanceScale}};
}

}  // namespace dd
