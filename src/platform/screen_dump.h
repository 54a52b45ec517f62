// The current screen as one JSON object: its frame, label, named texts,
// named pictures and wired buttons. The replay driver prints it for `dump`,
// and the browser edition's test hook returns it, so both builds are read
// the same way.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/stage.h"

namespace dd {

inline nlohmann::ordered_json dumpScreen(const Stage& stage, std::uint64_t nowMs) {
  using nlohmann::ordered_json;
  ordered_json texts = ordered_json::object(), pictures = ordered_json::object();
  ordered_json wired = ordered_json::array();
  for (const auto& item : stage.screen().items) {
    if (item.name.empty()) continue;
    if (item.kind == ItemKind::Text) texts[item.name] = stage.text(item.name);
    if (item.kind == ItemKind::Picture) {
      auto p = stage.position(item.name);
      pictures[item.name] = {{"x", p.x}, {"y", p.y}, {"alpha", stage.alpha(item.name)}};
    }
    if ((item.kind == ItemKind::Button || item.pressable) && stage.isWired(item.name))
      wired.push_back(item.name);
  }
  ordered_json out;
  out["t"] = nowMs;
  out["frame"] = stage.frame();
  out["label"] = stage.label();
  out["texts"] = texts;
  out["pictures"] = pictures;
  out["wired"] = wired;
  return out;
}

}  // namespace dd
