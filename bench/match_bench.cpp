// Complete $$$ matches through the real game on the headless backend: enter $$$,
// stake, press a club, play until the result, back home.
#include <benchmark/benchmark.h>

#include <string>

#include "game/screens.h"
#include "platform/headless/headless_backend.h"
#include "platform/layout.h"
#include "shell/game.h"

namespace {

const dd::Layout& layout() {
  static const dd::Layout loaded = dd::loadLayout(std::string(DUGOUT_ASSETS_DIR) + "/stage.json");
  return loaded;
}

constexpr std::uint64_t kFrameMs = 40;

// One match from the $$$ screen to the result screen; returns the frame ticks it took.
std::uint64_t playOneMatch(dd::headless::Backend& backend, int club) {
  backend.stage.gotoLabel("playdollar");
  backend.stage.press("playDollarPilOp_btn");
  backend.stage.press("playDollarTxt" + std::to_string(club) + "_btn");
  static const int result = layout().frameOfLabel("result");
  std::uint64_t ticks = 0;
  while (backend.stage.frame() != result) {
    backend.advance(kFrameMs);
    ++ticks;
  }
  backend.stage.press("home_btn13");
  return ticks;
}

void DollarMatches(benchmark::State& state) {
  dd::headless::Backend backend(layout());
  dd::Game game(backend.services(), dd::kScreenTable);
  backend.random.seed(1);
  game.start();
  int club = 0;
  std::uint64_t ticks = 0;
  for (auto _ : state) {
    if (game.state.gameMoney < 100) game.state.gameMoney = 5000;  // keep the stake affordable
    ticks += playOneMatch(backend, 1 + club++ % 5);
    backend.take();  // what the game asked of the services, read as a test would
  }
  state.counters["matches/s"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["time/frame"] =
      benchmark::Counter(double(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(DollarMatches)->Unit(benchmark::kMicrosecond);

}  // namespace
