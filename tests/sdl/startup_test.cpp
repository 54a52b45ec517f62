// Start-up: what is missing stops the game with one sentence; the desktop services.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/sdl/asset_check.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/event_loop.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/startup_error.h"
#include "platform/sdl/window.h"
#include "sdl_fixture.h"

namespace dd::sdl {
namespace {

TEST(SdlStartup, MissingArtIsNamedInOneSentence) {
  auto dir = std::filesystem::temp_directory_path() / "dd-art-check";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "ball.svg") << "<svg xmlns='http://www.w3.org/2000/svg'/>";
  Layout layout;
  FrameLayout f;
  f.frame = 1;
  Item pic;
  pic.kind = ItemKind::Picture;
  pic.name = "manager_mc";
  pic.art = "manager_happy";
  f.items.push_back(pic);
  layout.frames.push_back(f);
  layout.clips["aniAscorer1"] =
      ClipClass{"aniAscorer1", 10, 10, 10, {{"ball", 5, 5, {{1, 0, 0, 1}}}}};
  try {
    checkArt(layout, dir);
    ADD_FAILURE() << "missing art passed the check";
  } catch (const StartupError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("manager_happy.svg"), std::string::npos) << what;
    EXPECT_EQ(what.find("ball.svg"), std::string::npos) << what;
  }
  std::ofstream(dir / "manager_happy.svg") << "<svg xmlns='http://www.w3.org/2000/svg'/>";
  EXPECT_NO_THROW(checkArt(layout, dir));
  std::filesystem::remove_all(dir);
}

TEST(SdlStartup, TheStageLayoutNamesOnlyArtThatExists) {
  EXPECT_NO_THROW(checkArt(testing::stageLayout(), testing::kAssets / "art"));
}

TEST(SdlStartup, WithoutADisplayTheWindowRefusesWithASentence) {
  setenv("SDL_VIDEODRIVER", "nosuchdisplay", 1);
  try {
    Window w(800, 480, "Dugout Dollars");
    ADD_FAILURE() << "a window without a display";
  } catch (const StartupError& e) {
    EXPECT_NE(std::string(e.what()).find("No display"), std::string::npos) << e.what();
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

// Restores an environment variable when the test ends.
struct SavedEnv {
  explicit SavedEnv(const char* name) : name(name), had(std::getenv(name) != nullptr) {
    if (had) value = std::getenv(name);
  }
  ~SavedEnv() { had ? setenv(name, value.c_str(), 1) : unsetenv(name); }
  const char* name;
  bool had;
  std::string value;
};

TEST(SdlStartup, WithNoDisplayServerTheGameDoesNotRunInAnInvisibleWindow) {
  // SDL would fall back to its offscreen driver: only a driver asked for by name may show nothing.
  SavedEnv driver("SDL_VIDEODRIVER"), x11("DISPLAY"), wayland("WAYLAND_DISPLAY");
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
  try {
    Window w(800, 480, "Dugout Dollars");
    ADD_FAILURE() << "a window on " << SDL_GetCurrentVideoDriver();
  } catch (const StartupError& e) {
    EXPECT_NE(std::string(e.what()).find("No display"), std::string::npos) << e.what();
  }
}

TEST(SdlStartup, AnUnreachableDisplayIsNamedInOneSentenceWithNothingElsePrinted) {
  // Probing for a Wayland server that the environment does not name made its
  // client library print a line of its own before the game's sentence.
  SavedEnv driver("SDL_VIDEODRIVER"), x11("DISPLAY"), wayland("WAYLAND_DISPLAY"),
      runtime("XDG_RUNTIME_DIR");
  for (const char* name : {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) unsetenv(name);
  setenv("DISPLAY", ":4711", 1);
  ::testing::internal::CaptureStderr();
  try {
    Window w(800, 480, "Dugout Dollars");
    ADD_FAILURE() << "a window on " << SDL_GetCurrentVideoDriver();
  } catch (const StartupError& e) {
    EXPECT_NE(std::string(e.what()).find("No display"), std::string::npos) << e.what();
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(SdlStartup, OnlyTheFontFamilyAskedForIsTaken) {
  EXPECT_NE(findFontFile("DejaVu Sans", Weight::Regular), "");
  EXPECT_NE(findFontFile("DejaVu Sans", Weight::Bold), "");
  // fontconfig offers a stand-in for any name: that is not the font.
  EXPECT_EQ(findFontFile("No Such Family Dugout", Weight::Regular), "");
}

TEST(SdlEventLoop, SleepsUntilTheNextDueTimeOrForEver) {
  struct Case {
    std::optional<std::uint64_t> due;
    std::uint64_t now;
    int sleep;
  };
  for (const Case& c : {Case{std::nullopt, 100, -1}, Case{90, 100, 0}, Case{100, 100, 0},
                        Case{140, 100, 40}, Case{std::uint64_t(1) << 40, 0, INT_MAX}}) {
    EXPECT_EQ(sleepMs(c.due, c.now), c.sleep);
  }
}

struct FixedClock : Clock {
  std::uint64_t t = 0;
  std::uint64_t nowMs() const override { return t; }
};

TEST(DesktopAds, NotesRequestsAndCountsABurstOfShowsAsOne) {
  FixedClock clock;
  DesktopAds ads(clock);
  ads.setPublisherKey("00000000-0000-4000-8000-000000000000");
  ads.cacheAds();
  ads.showAd();
  ads.showAd();  // start-up and the home screen ask at once
  EXPECT_TRUE(ads.keySet());
  EXPECT_TRUE(ads.cached());
  EXPECT_EQ(ads.shows(), 1u);
  clock.t = DesktopAds::kCoalesceMs;
  ads.showAd();
  EXPECT_EQ(ads.shows(), 2u);
}

// A match writes dozens of trace lines; a player's terminal must stay clean.
TEST(DesktopLog, TraceLinesReachTheTerminalOnlyWhenAskedFor) {
  for (bool shown : {false, true}) {
    StderrLog log(shown);
    ::testing::internal::CaptureStderr();
    log.line("Jeg er inta 4000");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), shown ? "Jeg er inta 4000\n" : "");
  }
  ::setenv("DUGOUT_TRACE", "", 1);
  EXPECT_FALSE(StderrLog::askedFor());
  ::setenv("DUGOUT_TRACE", "1", 1);
  EXPECT_TRUE(StderrLog::askedFor());
  ::unsetenv("DUGOUT_TRACE");
  EXPECT_FALSE(StderrLog::askedFor());
}

}  // namespace
}  // namespace dd::sdl
