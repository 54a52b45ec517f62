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

// The game started on a backend and standing on the home screen.
struct Started {
  explicit Started(const Platform& p) : backend(p.make()), game(backend->services(), kScreenTable) {
    game.start();
    EXPECT_TRUE(backend->runFor(0));
    EXPECT_EQ(stage.label(), "home");
  }
  std::unique_ptr<dd::Backend> backend;
  Game game;
  Stage& stage = backend->services().stage;
};

TEST(BackendSeam, EitherBackendRunsTheHomeClockAndDeliversAPress) {
  for (const Platform& p : kPlatforms) {
    SCOPED_TRACE(p.name);
    Started started(p);
    auto& [backend, game, stage] = started;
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

TEST(BackendSeam, EitherBackendMakesTheSamePressesOfItsPointers) {
  for (const Platform& p : kPlatforms) {
    SCOPED_TRACE(p.name);
    Started started(p);
    auto& [backend, game, stage] = started;
    const SDL_FPoint cup = centreOf(stageLayout(), stage.frame(), "playcup_btn"),
                     dollar = centreOf(stageLayout(), stage.frame(), "playdollar_btn");
    PointerInput& pointers = backend->pointers();
    const PointerInput::Pointer first{0, 1}, second{0, 2};

    // Slid off Cup before the lift: nothing.
    pointers.down(first, cup.x, cup.y);
    pointers.move(first, cup.x, 200);
    pointers.up(first, cup.x, cup.y);
    ASSERT_TRUE(backend->runFor(0));
    EXPECT_EQ(stage.label(), "home");

    // A second pointer on $$$ takes over from the first, held on Cup.
    pointers.down(first, cup.x, cup.y);
    pointers.down(second, dollar.x, dollar.y);
    pointers.up(second, dollar.x, dollar.y);
    pointers.up(first, cup.x, cup.y);
    ASSERT_TRUE(backend->runFor(0));
    EXPECT_EQ(stage.label(), "playdollar");
  }
}

}  // namespace
}  // namespace dd::sdl::testing
