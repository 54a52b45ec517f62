// The whole-match scenario script (the scenario runner checks what the driver prints), run
// in-process here: it shows its clips where they belong and leaves nothing pending.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "match_fixture.h"
#include "tools/replay_script.h"

namespace dd {
namespace {

namespace fs = std::filesystem;

// Plays a replay script on the test's own backend with the replay tool's own commands,
// noting every clip that comes on stage.
struct WholeMatchTest : testing::MatchFixture {
  struct SeenClip {
    std::string cls;
    double x, y;
  };
  std::vector<SeenClip> seen;
  std::set<const Clip*> known;

  void play(const fs::path& script) {
    std::ifstream in(script);
    std::ostringstream printed;
    for (const auto& command : replay::parse(in, testing::stageLayout())) {
      replay::runCommand(command, backend, printed);
      for (const auto& clip : backend.stage.clips())
        if (known.insert(clip.get()).second)
          seen.push_back({clip->className(), clip->x(), clip->y()});
    }
  }
};

TEST_F(WholeMatchTest, TheScriptedMatchShowsItsFourClipsAndLeavesNothingPending) {
  play(fs::path(DUGOUT_SCENARIOS_DIR) / "match_drawn_bet.replay");
  // Every field the match writes is on its screen; the play-time clock ticks on every screen.
  for (const auto& name : backend.stage.strayNames())
    if (name != "time_txt")
      ADD_FAILURE() << "a write to " << name << ", which the screen does not place";
  ASSERT_EQ(label(), "playdollar");
  std::vector<std::string> classes;
  for (const auto& c : seen) {
    classes.push_back(c.cls);
    EXPECT_EQ(c.x, 290);
    EXPECT_EQ(c.y, 200);
  }
  EXPECT_EQ(classes,
            (std::vector<std::string>{"aniAscorer2", "aniBscorer1", "aniAmisses3", "aniBmisses1"}));
  EXPECT_EQ(unusedDraws(), 0u) << "every scripted draw was taken, the last wait included";
  EXPECT_EQ(state().gameMoney, 5000);
  EXPECT_EQ(state().performanceMood, 0);
  // Only the play-time clock runs: no chance timer, no fade, no clip, no tick handler.
  EXPECT_EQ(backend.stage.clips().size(), 0u);
  EXPECT_EQ(backend.stage.liveSubscriptions(), 0u);
  EXPECT_FALSE(state().match.chanceTimer.has_value());
  EXPECT_FALSE(state().match.soundFadeTimer.has_value());
  EXPECT_EQ(backend.scheduler.liveTimers(), 1u);
}

}  // namespace
}  // namespace dd
