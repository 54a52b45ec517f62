// The twelve goal and miss clips: one table-driven clip that plays its sound at one frame
// and hands the match back to "chance" at its end frame.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/services.h"
#include "platform/stage.h"

namespace dd {

class Game;

struct ClipClassInfo {
  std::string_view name;   // the library clip class
  std::string_view sound;  // its library sound
  int soundFrame;          // the frame that starts its sound
  int endFrame;            // the frame that hands the match back
  bool logs;               // all but aniAscorer1 trace their sound state
};

extern const std::array<ClipClassInfo, 12> kClipClasses;
const ClipClassInfo* findClipClass(std::string_view name);

// Where every clip stands on the match screen.
inline constexpr double kClipX = 290, kClipY = 200;
inline constexpr double kClipVolume = 0.5;

// One clip object: the stage's clip with its sound and sound watcher.
struct ClipRun {
  const ClipClassInfo* cls = nullptr;
  std::shared_ptr<Clip> clip;
  MaybeChannel channel;
  // Traced as its number on every tick after the sound frame.
  enum class Sound { NotYet = 0, Playing = 1, EndAsked = 2 } sound = Sound::NotYet;
  std::optional<Stage::SubscriptionId> watcher;
};

// Creates the clip of the class on top of the match screen at (290, 200); from then on it
// plays by itself.
std::shared_ptr<ClipRun> playClip(Game& g, const ClipClassInfo& cls);

}  // namespace dd
