// The game behind the backend seam: the same run, with the same presses, shows the same
// screens whether the headless backend or the SDL one runs it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/screens.h"
#include "platform/backend.h"
#include "platform/headless/headless_backend.h"
#include "sdl_fixture.h"

namespace dd::sdl::testing {
namespace {

struct Platform {
  const char* name;
  std::function<std::unique_ptr<dd::Backend>()> make;
};

const Platform kPlatforms[] = {
    {"headless", [] { return std::make_unique<headless::Backend>(stageLayout()); }},
    {"sdl",
     [] {
       useHeadlessDrivers();
       return std::make_unique<Backend>(stageLayout(), kAssets);
     }},
};

TEST(BackendSeam, EitherBackendRunsTheHomeClockAndDeliversAPress) {
  for (const Platform& p : kPlatforms) {
    SCOPED_TRACE(p.name);
    auto backend = p.make();
    Game game(backend->services(), kScreenTable);
    Stage& stage = backend->services().stage;
    game.start();
    ASSERT_TRUE(backend->runFor(0));
    ASSERT_EQ(stage.label(), "home");
    EXPECT_EQ(stage.text("time_txt"), "00:00:00");

    // Time passes on the backend's own clock and runs the home screen's timer on the way.
    ASSERT_TRUE(backend->runFor(1100));
    EXPECT_GE(backend->services().clock.nowMs(), 1100u);
    EXPECT_NE(stage.text("time_txt"), "00:00:00");

    stage.press("playcup_btn");
    ASSERT_TRUE(backend->runFor(0));
    EXPECT_EQ(stage.label(), "playcup");
  }
}

}  // namespace
}  // namespace dd::sdl::testing
