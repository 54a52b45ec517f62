// The stage layout against the screen table: one frame with a set-up for each row.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "game/screens.h"
#include "platform/headless/headless_backend.h"
#include "platform/layout.h"
#include "shell/game.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

using ::testing::HasSubstr;

TEST(ScreenLayoutTest, LayoutHoldsExactlyTheFramesOfTheScreenTable) {
  const Layout& layout = testing::stageLayout();
  ASSERT_EQ(layout.frames.size(), kScreenTable.rows.size());
  headless::Backend backend(layout);
  for (const auto& row : kScreenTable.rows) {
    const FrameLayout* f = layout.frame(row.frame);
    ASSERT_NE(f, nullptr) << "frame " << row.frame;
    EXPECT_EQ(f->label, row.label) << "frame " << row.frame;
    EXPECT_FALSE(f->title.empty()) << "frame " << row.frame << " has no visible title";
    if (row.label.empty()) continue;
    // A label no earlier frame has taken: a go-to by it lands on this frame.
    backend.stage.gotoLabel(row.label);
    EXPECT_EQ(backend.stage.frame(), row.frame) << row.label;
  }
}

// A damaged layout file stops the game with a sentence naming the file, never with a stray
// exception of the JSON reader or a division by a zero frame rate.
TEST(ScreenLayoutTest, DamagedLayoutIsRefusedWithItsFileNamed) {
  namespace fs = std::filesystem;
  // Each damaged file, and what the refusal says is wrong.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"frames":[{"label":"home"}]})", "key 'frame' not found"},
      {R"({"frames":[{"frame":"five"}]})", "must be number, but is string"},
      {R"({"fps":0,"frames":[{"frame":1}]})", "frame rate"},
      {R"({"frames":[{"frame":1}],"screens":{"1":{"items":[{"kind":"text","name":7}]}}})",
       "must be string, but is number"},
      {R"({"frames":[{"frame":1}],"include":[3]})", "must be string, but is number"},
      {R"({"frames":[{"frame":1}],"screens":{"1":{"items":[{"kind":"label","align":"top"}]}}})",
       "Unknown text alignment \"top\""},
  };
  const fs::path dir = fs::temp_directory_path() / ("dd-layout-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "stage.json";
  for (const auto& [json, says] : cases) {
    SCOPED_TRACE(json);
    std::ofstream(file) << json;
    try {
      loadLayout(file);
      ADD_FAILURE() << "accepted";
    } catch (const LayoutError& e) {
      EXPECT_THAT(e.what(), HasSubstr(file.string()));
      EXPECT_THAT(e.what(), HasSubstr(says));
    } catch (const std::exception& e) {
      ADD_FAILURE() << "not a layout error: " << e.what();
    }
  }
  fs::remove_all(dir);
}

// What the set-ups below were run with, in order.
std::vector<int> setUpsRun;
void noteSetUp(Game&, int frame) {
  setUpsRun.push_back(frame);
}

// One set-up may serve a family of frames: each row's runs on entering its frame, told which.
TEST(GameSetUpTest, EnteringAFrameRunsItsRowsSetUpWithTheFrameNumber) {
  const ScreenRow table[] = {{kHomeFrame, "home", noteSetUp},
                             {kAnswerPageFrames[0], "", noteSetUp},
                             {kAnswerPageFrames[1], "", noteSetUp}};
  headless::Backend backend(testing::stageLayout());
  Game game(backend.services(), ScreenTable{table, nullptr});
  setUpsRun.clear();
  for (int frame : {kAnswerPageFrames[1], kTeamAndTacticFrame, kHomeFrame, kAnswerPageFrames[0]})
    backend.stage.gotoFrame(frame);
  EXPECT_EQ(setUpsRun, (std::vector<int>{kAnswerPageFrames[1], kHomeFrame, kAnswerPageFrames[0]}));
}

}  // namespace
}  // namespace dd
