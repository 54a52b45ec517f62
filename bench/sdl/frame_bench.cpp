// What a desktop frame costs: the real game on the headless backend, drawn by
// the desktop renderer on SDL's software renderer into memory (the offscreen
// video driver), with a bare fill-and-present as the anchor of the same run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/screens.h"
#include "platform/headless/headless_backend.h"
#include "platform/layout.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/stage_renderer.h"
#include "platform/sdl/window.h"
#include "shell/game.h"

namespace {

const std::string kAssets = DUGOUT_ASSETS_DIR;
constexpr std::uint64_t kFrameMs = 40;

const dd::Layout& layout() {
  static const dd::Layout loaded = dd::loadLayout(kAssets + "/stage.json");
  return loaded;
}

bool useOffscreenSoftware() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  return true;
}

// The game at its start, and the desktop renderer drawing its stage at 800 x 480.
struct DrawnGame {
  DrawnGame() {
    backend.random.seed(1);
    game.start();
  }
  void frame() {
    renderer.render();
    renderer.present();
  }
  // A $$$ match at a stake of 100 against the first club offered.
  void kickOff() {
    backend.stage.gotoLabel("playdollar");
    backend.stage.press("playDollarPilOp_btn");
    backend.stage.press("playDollarTxt1_btn");
  }
  // One frame period on; a new match once the result is on screen.
  void stepMatch() {
    backend.advance(kFrameMs);
    if (backend.stage.label() == "result") {
      backend.stage.press("home_btn13");
      if (game.state.gameMoney < 100) game.state.gameMoney = 5000;
      kickOff();
    }
  }
  bool drivers = useOffscreenSoftware();
  dd::headless::Backend backend{layout()};
  dd::Game game{backend.services(), dd::kScreenTable};
  dd::sdl::Window window{layout().width, layout().height, "Dugout Dollars", 1.0f};
  dd::sdl::Fonts fonts;
  dd::sdl::StageRenderer renderer{window, fonts, backend.stage, kAssets + "/art"};
};

void Anchor_FillAndPresent(benchmark::State& state) {
  DrawnGame g;
  SDL_Renderer* r = g.window.renderer();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 24, 84, 52, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
  }
}
BENCHMARK(Anchor_FillAndPresent)->Unit(benchmark::kMillisecond);

// A tap on the team sheet: the whole screen drawn again, its static layer kept.
void TeamSheet_Redraw(benchmark::State& state) {
  DrawnGame g;
  g.backend.stage.gotoLabel("teamandtactic");
  g.frame();
  for (auto _ : state) g.frame();
}
BENCHMARK(TeamSheet_Redraw)->Unit(benchmark::kMillisecond);

// A loop turn on the team sheet with nothing new: the question "did anything change?",
// asked on every turn, mostly answered no.
void TeamSheet_ChangeCheck(benchmark::State& state) {
  DrawnGame g;
  g.backend.stage.gotoLabel("teamandtactic");
  g.frame();
  for (auto _ : state) benchmark::DoNotOptimize(g.renderer.changed());
}
BENCHMARK(TeamSheet_ChangeCheck);

// Arriving on the team sheet: the static layer drawn anew, then the frame.
void TeamSheet_FirstDraw(benchmark::State& state) {
  DrawnGame g;
  g.backend.stage.gotoLabel("teamandtactic");
  for (auto _ : state) {
    g.renderer.layer().forget();
    g.frame();
  }
}
BENCHMARK(TeamSheet_FirstDraw)->Unit(benchmark::kMillisecond);

// The home screen once a second: the play-time clock has moved on.
void Home_ClockRedraw(benchmark::State& state) {
  DrawnGame g;
  g.frame();
  for (auto _ : state) {
    state.PauseTiming();
    g.backend.advance(1000);
    state.ResumeTiming();
    g.frame();
  }
}
BENCHMARK(Home_ClockRedraw)->Unit(benchmark::kMillisecond);

// A $$$ match, frame by frame: texts, the pitch and the highlight clips.
void Match_Frame(benchmark::State& state) {
  DrawnGame g;
  g.kickOff();
  for (auto _ : state) {
    state.PauseTiming();
    g.stepMatch();
    state.ResumeTiming();
    g.frame();
  }
}
BENCHMARK(Match_Frame)->Unit(benchmark::kMillisecond);

// A frame of a highlight: the clip's backdrop, goal, players and ball over the match
// screen, each frame a step on, as the window draws them (only what changed).
void Match_HighlightFrame(benchmark::State& state) {
  DrawnGame g;
  // On to the next frame with a highlight on stage, a new match when one ends.
  auto nextHighlightFrame = [&g] {
    for (int tick = 0; tick < 4000; ++tick) {
      g.stepMatch();
      if (g.backend.stage.clipsOnStage() > 0) return true;
    }
    return false;
  };
  g.kickOff();
  if (!nextHighlightFrame()) state.SkipWithError("no highlight in the match");
  g.frame();
  for (auto _ : state) {
    state.PauseTiming();
    nextHighlightFrame();
    state.ResumeTiming();
    g.frame();
  }
}
BENCHMARK(Match_HighlightFrame)->Unit(benchmark::kMillisecond);

}  // namespace
