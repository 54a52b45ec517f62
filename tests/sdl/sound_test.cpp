// The synthesised library sounds and the mixer's channels and end notices.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/sound_synthesis.h"
#include "platform/sound_library.h"
#include "sdl_fixture.h"

namespace dd::sdl {
namespace {

constexpr int kRate = 22050;

double rms(const std::vector<float>& s, double fromSec, double toSec) {
  auto a = static_cast<std::size_t>(fromSec * kRate), b = static_cast<std::size_t>(toSec * kRate);
  double sum = 0;
  for (std::size_t i = a; i < b; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(b - a));
}

TEST(SoundSynthesis, EveryLibrarySoundHasItsLengthAndIsAudibleWithoutClipping) {
  for (const auto& lib : kLibrarySounds) {
    SCOPED_TRACE(std::string(lib.name));
    auto s = synthesise(lib.name, kRate);
    EXPECT_EQ(s.size(), std::size_t(lib.lengthMs) * kRate / 1000);
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(rms(s, 0, lib.lengthMs / 1000.0), 0.05);
  }
  EXPECT_TRUE(synthesise("nosuchsound", kRate).empty());
}

TEST(SoundSynthesis, TheThreeMurmursDifferAndTheCheerRisesAndTheGroanFalls) {
  auto m1 = synthesise("tilskuer1mainlyd", kRate), m2 = synthesise("tilskuer2mainlyd", kRate),
       m3 = synthesise("tilskuer3mainlyd", kRate);
  EXPECT_NE(m1, m2);
  EXPECT_NE(m2, m3);
  EXPECT_NE(m1, m3);
  auto cheer = synthesise("tilskuergoalsound", kRate);
  EXPECT_GT(rms(cheer, 1.4, 2.4), 2 * rms(cheer, 0.05, 0.4)) << "a rising roar";
  auto groan = synthesise("almostgoalsound", kRate);
  EXPECT_GT(rms(groan, 0.4, 0.9), 1.5 * rms(groan, 1.6, 1.9)) << "an ooh that falls away";
}

// The mixer on the dummy audio driver, with a short test sound.
class Mixer : public ::testing::Test {
 protected:
  Mixer() {
    testing::useHeadlessDrivers();
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    sound = std::make_unique<MixerSound>(4, false);
    sound->addSound("blip", std::vector<float>(MixerSound::kSampleRate / 50, 0.1f));  // 20 ms
    sound->addSound("long", std::vector<float>(MixerSound::kSampleRate * 5, 0.1f));
  }
  ~Mixer() override {
    sound.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  // Runs the end notices that arrive within `ms`, stopping once `expected`
  // have come and a moment more has shown no stray one; returns how many came.
  int drainEnds(int expected, int ms) {
    int ends = 0;
    Uint64 until = SDL_GetTicks64() + ms;
    SDL_Event e;
    while (SDL_GetTicks64() < until) {
      if (ends == expected) until = std::min(until, SDL_GetTicks64() + 100);
      if (SDL_WaitEventTimeout(&e, 10) && e.type == sound->endEventType()) {
        ++ends;
        for (auto& fn : sound->ended(e)) fn();
      }
    }
    return ends;
  }
  std::unique_ptr<MixerSound> sound;
};

TEST_F(Mixer, EachPlayTakesAFreeChannelUntilNoneIsLeft) {
  ASSERT_FALSE(sound->silent());
  std::set<Channel> channels;
  for (int i = 0; i < 4; ++i) {
    auto c = sound->play("long", 0.5);
    ASSERT_TRUE(c);
    channels.insert(*c);
  }
  EXPECT_EQ(channels.size(), 4u);
  EXPECT_FALSE(sound->play("long", 0.5));
  EXPECT_FALSE(sound->play("nosuchsound", 0.5));
}

TEST_F(Mixer, AnEndIsReportedOnceForItsOwnPlayOnly) {
  int firstEnded = 0, secondEnded = 0;
  auto first = sound->play("blip", 0.5);
  sound->notifyEnd(first, [&] { ++firstEnded; });
  ASSERT_EQ(drainEnds(1, 2000), 1);
  EXPECT_EQ(firstEnded, 1);
  // The mixer reuses the voice: the first play's channel no longer reaches it.
  auto second = sound->play("blip", 0.5);
  ASSERT_TRUE(second);
  EXPECT_NE(*first, *second);
  sound->notifyEnd(first, [&] { ++firstEnded; });
  sound->notifyEnd(second, [&] { ++secondEnded; });
  EXPECT_EQ(drainEnds(1, 2000), 1);
  EXPECT_EQ(firstEnded, 1);
  EXPECT_EQ(secondEnded, 1);
}

TEST_F(Mixer, StopAllHaltsEverySoundAndReportsNoEnd) {
  int ended = 0;
  auto a = sound->play("long", 0.5);
  auto b = sound->play("long", 0.5);
  sound->notifyEnd(a, [&] { ++ended; });
  sound->notifyEnd(b, [&] { ++ended; });
  sound->stopAll();
  drainEnds(2, 1000);
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(sound->playing(), 0u);
  EXPECT_TRUE(sound->play("long", 0.5)) << "the halted channels are free again";
}

TEST_F(Mixer, TheDeviceIsOpenOnlyWhileSomethingPlays) {
  EXPECT_FALSE(sound->deviceOpen());
  auto c = sound->play("blip", 0.5);
  ASSERT_TRUE(c);
  EXPECT_TRUE(sound->deviceOpen());
  ASSERT_EQ(drainEnds(1, 2000), 1);
  EXPECT_FALSE(sound->deviceOpen()) << "an open device wakes its thread for silence";
  int ended = 0;
  auto again = sound->play("blip", 0.5);
  sound->notifyEnd(again, [&] { ++ended; });
  EXPECT_EQ(drainEnds(1, 2000), 1);
  EXPECT_EQ(ended, 1) << "a device opened again plays and reports as the first did";
}

// A browser's way: nothing sounds before the player's first tap, and what was
// asked for then is skipped, not played late; from that tap on the device stays open.
TEST_F(Mixer, FromTheFirstTapTheDeviceOpensAndStaysOpen) {
  sound = std::make_unique<MixerSound>(4, false, SoundDevice::OpenFromFirstTap);
  sound->addSound("blip", std::vector<float>(MixerSound::kSampleRate / 50, 0.1f));
  EXPECT_FALSE(sound->play("blip", 0.5));
  EXPECT_FALSE(sound->deviceOpen());
  sound->tapped();
  EXPECT_TRUE(sound->deviceOpen());
  EXPECT_EQ(sound->playing(), 0u) << "the skipped play stays skipped";
  ASSERT_TRUE(sound->play("blip", 0.5));
  ASSERT_EQ(drainEnds(1, 2000), 1);
  EXPECT_TRUE(sound->deviceOpen());
  sound->tapped();
  EXPECT_TRUE(sound->play("blip", 0.5));
}

// The library sounds are still being made when the game asks for the first one.
TEST(MixerLibrary, ASoundAskedForBeforeItIsMadePlaysFromItsStart) {
  testing::useHeadlessDrivers();
  SDL_InitSubSystem(SDL_INIT_EVENTS);
  {
    MixerSound sound;
    for (const auto& lib : kLibrarySounds) EXPECT_TRUE(sound.play(lib.name, 0.5)) << lib.name;
    EXPECT_EQ(sound.playing(), kLibrarySounds.size());
    sound.stopAll();
  }
  { MixerSound leftAtOnce; }  // destroyed while its sounds are being made
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(MixerWithoutDevice, RunsSilentAndGivesNoChannel) {
  setenv("SDL_AUDIODRIVER", "nosuchaudiodriver", 1);
  {
    MixerSound sound;
    EXPECT_TRUE(sound.silent());
    EXPECT_FALSE(sound.play("tilskuergoalsound", 0.5));
    sound.stopAll();
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// On a machine without a sound card ALSA itself would print a screenful while
// the mixer looks for a device; the game's one "runs silent" line is enough.
TEST(MixerWithoutDevice, AlsaLooksForACardWithoutWritingToTheTerminal) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "nosuchcard", 1);
  bool alsaStarted = false;
  ::testing::internal::CaptureStderr();
  {
    MixerSound sound(2, false);
    alsaStarted = !sound.silent();
    sound.addSound("blip", std::vector<float>(MixerSound::kSampleRate / 50, 0.1f));
    EXPECT_FALSE(sound.play("blip", 0.5)) << "the device is looked for on the first play";
    EXPECT_TRUE(sound.silent());
  }
  std::string written = ::testing::internal::GetCapturedStderr();
  unsetenv("AUDIODEV");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (!alsaStarted) GTEST_SKIP() << "SDL has no ALSA driver here";
  EXPECT_EQ(written, "No sound device answered: the game runs silent.\n");
}

}  // namespace
}  // namespace dd::sdl
