// What the current screen shows: every placed instance's text, position and opacity.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/stage.h"

namespace dd::testing {

using ScreenSnapshot = std::map<std::string, std::tuple<std::string, double, double, double>>;

inline ScreenSnapshot snapshot(const Stage& stage) {
  ScreenSnapshot shot;
  for (const auto& item : stage.screen().items) {
    if (item.name.empty()) continue;
    Point p = stage.position(item.name);
    shot[item.name] = {stage.text(item.name), p.x, p.y, stage.alpha(item.name)};
  }
  return shot;
}

}  // namespace dd::testing
