// dugout-shot: a replay script's last screen as an 800 x 480 PNG, and a bad
// script refused as dugout-replay refuses it.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "sdl_fixture.h"

namespace dd::sdl::testing {
namespace {

namespace fs = std::filesystem;

// The tool is built next to this test program.
fs::path shotTool() {
  return fs::read_symlink("/proc/self/exe").parent_path() / "dugout-shot";
}

struct Shot {
  int status = -1;
  fs::path png;
};

Shot runShot(const std::string& name, const std::string& script) {
  fs::path dir = fs::temp_directory_path() / ("dd-shot-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / (name + ".replay")) << script;
  Shot s{-1, dir / (name + ".png")};
  // The tool runs the same graphics drivers as these tests: no leak check inside them.
  std::string cmd = "LSAN_OPTIONS=detect_leaks=0 " + shotTool().string() + " " + s.png.string() +
                    " < " + (dir / (name + ".replay")).string() + " > /dev/null 2>&1";
  int raw = std::system(cmd.c_str());
  s.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return s;
}

TEST(ShotTool, SavesTheScreenTheScriptEndsOnAtStageSize) {
  ASSERT_TRUE(fs::exists(shotTool())) << shotTool();
  Shot s = runShot("cup", "press playcup_btn\n");
  ASSERT_EQ(s.status, 0);
  SDL_Surface* img = IMG_Load(s.png.c_str());
  ASSERT_NE(img, nullptr) << IMG_GetError();
  EXPECT_EQ(img->w, 800);
  EXPECT_EQ(img->h, 480);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
  std::set<Uint32> colours;
  const auto* px = static_cast<const Uint32*>(argb->pixels);
  for (int i = 0; i < argb->w * argb->h; ++i) colours.insert(px[i]);
  EXPECT_GT(colours.size(), 50u) << "a blank or flat picture";
  SDL_FreeSurface(argb);
  SDL_FreeSurface(img);
  fs::remove_all(s.png.parent_path());
}

TEST(ShotTool, ABadScriptIsRefusedAndNothingIsSaved) {
  Shot s = runShot("bad", "press playcup_btn\nkick ball\n");
  EXPECT_EQ(s.status, 2);
  EXPECT_FALSE(fs::exists(s.png));
  fs::remove_all(s.png.parent_path());
}

}  // namespace
}  // namespace dd::sdl::testing
