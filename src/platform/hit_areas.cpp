#include "platform/hit_areas.h"

#include <limits>

namespace dd {

namespace {

struct Span {
  double lo, hi;
};

Span spanOf(const Box& b, bool alongX) {
  return alongX ? Span{b.x, b.x + b.w} : Span{b.y, b.y + b.h};
}

struct Nearer {
  std::size_t box;
  double distance;
};

// Along one axis, the nearer of the two boxes that face each other across the point:
// the nearest one before it and the nearest one after it among those whose span
// across the axis takes in the point. Nothing unless both exist and the gap is narrow.
std::optional<Nearer> acrossGap(std::span<const Box> boxes, double x, double y, bool alongX) {
  const double along = alongX ? x : y, across = alongX ? y : x;
  constexpr double kFar = std::numeric_limits<double>::infinity();
  std::optional<std::size_t> before, after;
  double beforeEdge = -kFar, afterEdge = kFar;
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    const Span facing = spanOf(boxes[k], !alongX), own = spanOf(boxes[k], alongX);
    if (across < facing.lo || across >= facing.hi) continue;
    // Of boxes sharing an edge, the one drawn later is the one seen.
    if (own.hi <= along && own.hi >= beforeEdge) {
      before = k;
      beforeEdge = own.hi;
    } else if (own.lo > along && own.lo <= afterEdge) {
      after = k;
      afterEdge = own.lo;
    }
  }
  if (!before || !after || afterEdge - beforeEdge > kWidestGap) return std::nullopt;
  const double toBefore = along - beforeEdge, toAfter = afterEdge - along;
  return toBefore < toAfter ? Nearer{*before, toBefore} : Nearer{*after, toAfter};
}

}  // namespace

std::optional<std::size_t> boxAt(std::span<const Box> boxes, double x, double y) {
  for (std::size_t k = boxes.size(); k-- > 0;) {
    const Box& b = boxes[k];
    if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) return k;
  }
  // In a row's gap and a column's gap at once (where four buttons meet), the nearer button wins.
  auto inRow = acrossGap(boxes, x, y, true), inColumn = acrossGap(boxes, x, y, false);
  if (inRow && (!inColumn || inRow->distance <= inColumn->distance)) return inRow->box;
  if (inColumn) return inColumn->box;
  return std::nullopt;
}

}  // namespace dd
