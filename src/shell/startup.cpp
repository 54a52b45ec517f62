// Frames 1 and 2: the start-up step and the initial-values step.
#include "platform/settings.h"
#include "shell/game.h"
#include "shell/play_time.h"
#include "shell/screen_table.h"
#include "shell/setups.h"
#include "state/initial_values.h"

namespace dd {

void startupStep(Game& g, int /*frame*/) {
  g.svc.ads.setPublisherKey(settings::kPublisherKey);
  g.svc.ads.cacheAds();
  g.svc.ads.showAd();
  g.gotoFrame(kInitialValuesFrame);
}

void initialValuesStep(Game& g, int /*frame*/) {
  g.stop();
  setStartValues(g.state);
  // Exactly one play-time clock runs, whatever road led here.
  stopPlayTimeClock(g);
  g.state.playTimeClock = g.svc.scheduler.create(1000, 0, [&g] { showPlayTime(g); });
  g.svc.scheduler.start(*g.state.playTimeClock);
  g.state.playStartTime = static_cast<std::int32_t>(g.svc.clock.millis());
  g.gotoFrame(kHomeFrame);
}

}  // namespace dd
