// The build refuses web addresses and a publisher key of the wrong form before anything is built.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace dd {
namespace {

// Runs the CMake settings script in a child process on sets of three settings and reads its
// verdict from the exit status. The constants here are the well-formed values: together they must
// pass, and each refused set keeps two of them and spoils the third, so a refusal points at a
// single setting.
const char* const kKey = "0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f9";
const char* const kStore = "https://store.example.com/store/apps/details?id=com.example.dugout.es";
const char* const kVideo = "https://video.example.com/watch?v=dugout_42-x";

// Runs the configure-time check on the three settings; true when it accepts them.
bool accepted(const std::string& key, const std::string& store, const std::string& video) {
  namespace fs = std::filesystem;
  // mkdtemp writes the real name over the six X's, so this must be a writable array, not a pointer
  // to a literal.
  char dir[] = "/tmp/dd-settings-XXXXXX";
  if (!mkdtemp(dir)) return false;
  const fs::path script = fs::path(DUGOUT_ASSETS_DIR).parent_path() / "cmake" / "Settings.cmake";
  // The single quotes hand each value to cmake whole: unquoted, the shell would split the command
  // at the & of one store row or the ; of one video row.
  const std::string command =
      std::string("cd '") + dir + "' && cmake '-DDUGOUT_PUBLISHER_KEY=" + key +
      "' '-DDUGOUT_SPANISH_EDITION_URL=" + store + "' '-DDUGOUT_INSTRUCTION_VIDEO_URL=" + video +
      "' -P '" + script.string() + "' >/dev/null 2>&1";
  int raw = std::system(command.c_str());
  fs::remove_all(dir);
  return WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
}

TEST(WebLinkSettingsTest, OnlySettingsOfTheirOwnFormPass) {
  // accepted() also returns false when the directory or cmake is unavailable, so this passing set
  // is what gives the refusals below their meaning.
  EXPECT_TRUE(accepted(kKey, kStore, kVideo));
  struct Case {
    const char* why;
    std::string key, store, video;
  };
  const Case refused[] = {
      {"store page without https", kKey, "http://store.example.com/store/apps/details?id=a.b",
       kVideo},
      {"store page on another path", kKey, "https://store.example.com/apps/details?id=a.b", kVideo},
      {"store page with another key", kKey, "https://store.example.com/store/apps/details?app=a.b",
       kVideo},
      {"store page with more after the id", kKey,
       "https://store.example.com/store/apps/details?id=a.b&x=1", kVideo},
      {"video on another path", kKey, kStore, "https://video.example.com/embed?v=abc"},
      {"video with a blank in the id", kKey, kStore, "https://video.example.com/watch?v=ab cd"},
      {"video with a shell character", kKey, kStore, "https://video.example.com/watch?v=ab;ls"},
      {"key in upper case", "0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9", kStore, kVideo},
      {"key one digit short", "0f1e2d3c-4b5a-4978-8695-a4b3c2d1e0f", kStore, kVideo},
  };
  for (const Case& c : refused) EXPECT_FALSE(accepted(c.key, c.store, c.video)) << c.why;
}

}  // namespace
}  // namespace dd
