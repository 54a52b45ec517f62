// The replay driver: its script language and its refusals.
#include <gtest/gtest.h>

#include "support/replay_runner.h"

namespace dd {
namespace {

using testing::runReplay;

TEST(ReplayDriverTest, DumpsTheHomeScreenAfterStartUp) {
  auto r = runReplay("# comment\n\ndump\nevents\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_NE(r.lines[0].find("\"frame\":5,\"label\":\"home\""), std::string::npos) << r.lines[0];
  EXPECT_NE(r.lines[1].find("\"ads\":[\"setPublisherKey\",\"cacheAds\",\"showAd\""),
            std::string::npos);
}

TEST(ReplayDriverTest, PublisherKeyNeverAppearsInTheOutput) {
  auto r = runReplay("dump\nevents\nwait 5000\ndump\nevents\n");
  for (const auto& line : r.lines)
    EXPECT_EQ(line.find("00000000-0000-4000-8000-000000000000"), std::string::npos);
}

TEST(ReplayDriverTest, MalformedScriptsAreRefusedWithTheirLineBeforeAnythingRuns) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"dump\nfly away\n", "line 2: unknown command: fly"},
      {"dump\nwait soon\n", "line 2: bad number: soon"},
      {"wait -5\n", "line 1: bad number: -5"},
      {"rand 0.5 1.0\n", "line 1: bad draw"},
      {"dump\n\npress\n", "line 3: wrong number of arguments"},
      {"until home 12x\n", "line 1: bad number: 12x"},
      // Longer than the game's 32-bit millisecond clock spans: refused, not wrapped or hung.
      {"wait 4294967296\n", "line 1: too long a time: 4294967296"},
      {"until result 18446744073709551615\n", "line 1: too long a time"},
      // A misspelt target is found before the game starts, not at the end of the wait.
      {"dump\nuntil reslut\n", "line 2: no frame of the timeline is reslut"},
      {"until 3\n", "line 1: no frame of the timeline is 3"},
      // The first bad line is named, whichever check finds it.
      {"until 3\nfly away\n", "line 1: no frame of the timeline is 3"},
      // Pointers: points on the 800 x 480 stage, and only a pointer that is down moves or lifts.
      {"down x 10\n", "line 1: bad coordinate: x"},
      {"dump\ntap 10 nan\n", "line 2: bad coordinate: nan"},
      {"tap 800 10\n", "line 1: outside the 800x480 stage: 800 10"},
      {"move -1 479.5\n", "line 1: outside the 800x480 stage: -1 479.5"},
      {"down 10 10 two\n", "line 1: bad pointer: two"},
      {"up 1 2\n", "line 1: wrong number of arguments for up"},
      {"tap 5\n", "line 1: wrong number of arguments for tap"},
      {"up\n", "line 1: pointer 1 is not down"},
      {"down 10 10 2\nmove 20 20\n", "line 2: pointer 1 is not down"},
      {"down 10 10\nup\ncancel\n", "line 3: pointer 1 is not down"},
      {"tap 10 10 3\nup 3\n", "line 2: pointer 3 is not down"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    auto r = runReplay(c.script);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.lines.empty()) << "nothing may run: " << r.lines[0];
    EXPECT_NE(r.errors.find(c.error), std::string::npos) << r.errors;
  }
}

TEST(ReplayDriverTest, RunTimeErrorsNameTheLine) {
  auto press = runReplay("dump\npress cupPlayButtonThatIsNotHere\n");
  EXPECT_EQ(press.status, 2);
  EXPECT_EQ(press.lines.size(), 1u);
  EXPECT_NE(press.errors.find("line 2: the current screen (frame 5) does not place"),
            std::string::npos);

  auto until = runReplay("until result 1000\n");
  EXPECT_EQ(until.status, 2);
  EXPECT_NE(until.errors.find("line 1: frame result not reached within 1000 ms"),
            std::string::npos);
}

// The seed sets the engine that every draw comes from, so it must come before the first one.
TEST(ReplayDriverTest, SeedChoosesTheDrawsAndComesBeforeTheFirstOne) {
  auto offers = [](const char* seed) {
    auto r = runReplay(std::string("seed ") + seed + "\npress playdollar_btn\ndump\n");
    EXPECT_EQ(r.status, 0) << r.errors;
    return r.lines.empty() ? std::string() : r.lines[0];
  };
  EXPECT_EQ(offers("5"), offers("5"));
  EXPECT_NE(offers("5"), offers("6"));

  auto late = runReplay("press playdollar_btn\ndump\nseed 5\ndump\n");
  EXPECT_EQ(late.status, 2);
  EXPECT_EQ(late.lines.size(), 1u);
  EXPECT_NE(late.errors.find("line 3: seed must come before the first random draw"),
            std::string::npos)
      << late.errors;
}

TEST(ReplayDriverTest, PointerCommandsPressWhereAFingerWould) {
  // On the home screen's bar, y 434-476: Cup spans x 103-198, $$$ x 202-297.
  struct Case {
    const char* script;
    const char* reaches;
  };
  const Case cases[] = {
      {"tap 250 455\n", "playdollar"},
      {"down 250 455\nup\n", "playdollar"},  // lifted where it went down
      {"down 250 455\nmove 290 470\nup\n", "playdollar"},
      {"down 250 455\nmove 250 300\nup\n", "home"},
      {"down 250 455\nmove 150 455\nup\n", "home"},
      {"down 250 455\ncancel\n", "home"},
      {"down 250 455 1\ndown 150 455 2\nup 1\nup 2\n", "playcup"},
      {"down 250 455 1\ntap 150 455 2\nmove 250 460 1\nup 1\n", "playcup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto r = runReplay(std::string(c.script) + "dump\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_NE(r.lines[0].find(std::string("\"label\":\"") + c.reaches + "\""), std::string::npos)
        << r.lines[0].substr(0, 40);
  }
}

TEST(ReplayDriverTest, UntilAdvancesVirtualTimeToTheArrival) {
  auto r = runReplay("press playcup_btn\nuntil playcup 10\ndump\nuntil 155\n");
  ASSERT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(r.lines[0].find("\"t\":0,\"frame\":155"), std::string::npos) << r.lines[0];
}

}  // namespace
}  // namespace dd
