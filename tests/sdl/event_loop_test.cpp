// What the desktop's event loop delivers besides taps: the window's closing, and the
// mixer's end of a sound, which comes from the audio thread as an SDL event.
#include <gtest/gtest.h>

#include <vector>

#include "mini_stage.h"

namespace dd::sdl::testing {
namespace {

TEST(SdlEventLoop, ClosingTheWindowEndsTheRun) {
  MiniStage m;
  ASSERT_TRUE(m.backend->runFor(0));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(m.backend->runFor(60000)) << "the run ends at the close, not after the minute";
  EXPECT_FALSE(m.backend->runFor(0)) << "and stays ended";
}

TEST(SdlEventLoop, ASoundsEndIsDeliveredAsAnEventOfTheStage) {
  MiniStage m;
  MixerSound& sound = m.backend->sound;
  if (sound.silent()) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
  sound.addSound("blip", std::vector<float>(MixerSound::kSampleRate / 50, 0.1f));  // 20 ms
  int ended = 0, frameWhileEnding = 0;
  sound.notifyEnd(sound.play("blip", 0.5), [&] {
    ++ended;
    // Inside a stage event a go-to waits until the handler returns.
    m.stage().gotoFrame(2);
    frameWhileEnding = m.stage().frame();
  });
  for (int k = 0; k < 100 && ended == 0; ++k) ASSERT_TRUE(m.backend->runFor(20));
  ASSERT_EQ(ended, 1);
  EXPECT_EQ(frameWhileEnding, 1);
  EXPECT_EQ(m.stage().frame(), 2) << "the go-to ran once the end's handler returned";
  m.backend->runFor(200);
  EXPECT_EQ(ended, 1) << "an end is delivered once";
}

}  // namespace
}  // namespace dd::sdl::testing
