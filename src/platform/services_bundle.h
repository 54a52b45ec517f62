// Everything the game reaches of its platform, handed to Game by a backend.
#pragma once

#include "platform/clock.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace dd {

struct Services {
  Stage& stage;
  Scheduler& scheduler;
  const Clock& clock;
  Sound& sound;
  Browser& browser;
  AdService& ads;
  DebugLog& log;
  Random& random;
};

}  // namespace dd
