// Where a tap lands among the pressable boxes of a screen. A tap inside a box
// presses the topmost box under it. A tap in the gap between two boxes that face
// each other across it, along a row or a column, presses the nearer of the two,
// so each box's area reaches halfway across the gaps beside it and no two areas
// overlap. Only the narrow gaps inside a group of buttons count: the space that
// separates groups, or lies beyond the last button of a row, presses nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace dd {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

// The widest gap a tap may fall in. The layout spaces buttons of one group (a bar,
// a list, a pair of arrows) 0 to 20 px apart and keeps groups 33 px or more apart.
inline constexpr double kWidestGap = 24;

// The index of the box a tap at (x, y) presses; `boxes` are in drawing order, the last on top.
std::optional<std::size_t> boxAt(std::span<const Box> boxes, double x, double y);

}  // namespace dd
