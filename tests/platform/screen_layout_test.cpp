// The stage layout against the screen table: one frame with a set-up for each row.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "game/screens.h"
#include "platform/layout.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

TEST(ScreenLayoutTest, LayoutHoldsExactlyTheFramesOfTheScreenTable) {
  const Layout& layout = testing::stageLayout();
  // Equal counts together with a find for each row rule out a frame that the table does not know,
  // as long as no frame number stands twice in the table.
  ASSERT_EQ(layout.frames.size(), kScreenTable.rows.size());
  for (const auto& row : kScreenTable.rows) {
    const FrameLayout* f = layout.frame(row.frame);
    // This must be an ASSERT, since the next lines read through the pointer.
    ASSERT_NE(f, nullptr) << "frame " << row.frame;
    EXPECT_EQ(f->label, row.label) << "frame " << row.frame;
    EXPECT_FALSE(f->title.empty()) << "frame " << row.frame << " has no visible title";
  }
}

TEST(ScreenLayoutTest, EachLabelNamesItsFrameAndTheFramesReachedByNumberHaveNone) {
  const std::vector<std::pair<int, std::string>> labelled = {
      {5, "home"},        {15, "teamandtactic"}, {25, "trainingcamp"},  {35, "sellandbuyplayers"},
      {45, "buyplayers"}, {55, "sellplayers"},   {65, "stadium"},       {75, "stadium1"},
      {115, "stadium5"},  {125, "stadionSell"},  {135, "instructions"}, {145, "playdollar"},
      {155, "playcup"},   {165, "cupTrophy"},    {175, "GameOver"},     {185, "result"},
      {196, "chance"},    {205, "tilhvem"},      {215, "spillerA"},     {225, "spillerB"},
      {235, "Ascorer"},   {245, "Bscorer"},      {255, "Amisses"},      {265, "Bmisses"}};
  const Layout& layout = testing::stageLayout();
  for (const auto& [frame, label] : labelled) EXPECT_EQ(layout.frameOfLabel(label), frame) << label;
  // These frames carry an empty label, so a go-to by label cannot name them and they are entered
  // by number.
  for (int byNumber : {1, 2, 10, 136, 140, 144, 167, 195})
    EXPECT_EQ(layout.frame(byNumber)->label, "") << byNumber;
}

// A damaged layout file stops the game with a sentence naming the file, never with a stray
// exception of the JSON reader or a division by a zero frame rate.
TEST(ScreenLayoutTest, DamagedLayoutIsRefusedWithItsFileNamed) {
  namespace fs = std::filesystem;
  // Each text is well-formed JSON that breaks one rule of the layout: a missing frame number, a
  // word in its place, a frame rate of 0, a number as a name, a number as an include.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"frames":[{"label":"home"}]})", "frame"},
      {R"({"frames":[{"frame":"five"}]})", "five"},
      {R"({"fps":0,"frames":[{"frame":1}]})", "frame rate"},
      {R"({"frames":[{"frame":1}],"screens":{"1":{"items":[{"kind":"text","name":7}]}}})", "name"},
      {R"({"frames":[{"frame":1}],"include":[3]})", "include"},
  };
  // The process id keeps test processes running at the same time out of each other's directory.
  const fs::path dir = fs::temp_directory_path() / ("dd-layout-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "stage.json";
  for (const auto& [json, about] : cases) {
    SCOPED_TRACE(json);
    // The unnamed stream is closed at the end of this statement, so the text is on file before
    // loadLayout opens it. Opening it again for the next case empties the file first.
    std::ofstream(file) << json;
    try {
      loadLayout(file);
      ADD_FAILURE() << "accepted";
    } catch (const LayoutError& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "not a layout error: " << e.what() << " (" << about << ")";
    }
  }
  fs::remove_all(dir);
}

// Adds nothing to the game fixture; it gives the test below a suite name of its own.
struct SetUpRegistrationTest : testing::GameFixture {};

TEST_F(SetUpRegistrationTest, GameRegistersASetUpForEveryFrame) {
  // Walking the table itself means that a row added without a set-up fails here.
  for (const auto& row : kScreenTable.rows)
    EXPECT_TRUE(backend.stage.hasSetup(row.frame)) << row.frame;
}

}  // namespace
}  // namespace dd
