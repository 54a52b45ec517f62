// The help screens: the important-instructions page, the question list and the answer pages.
#include <gtest/gtest.h>

#include "platform/settings.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

// Plays the help screens through their own buttons on the game that the fixture sets up, then
// reads the frame, the message line and the requested links back from the stage and the backend.
// The question pages lie on consecutive frames, so the tests work out a page's frame and its
// button names from its place in the list. Refused or link-only presses must leave the player on
// the same page.
struct HelpScreensTest : testing::GameFixture {};

// Each question opens its own page, which clears the line and leads back to the list.
TEST_F(HelpScreensTest, EachQuestionOpensItsAnswerPageAndComesBack) {
  // The order matters: the first question must open frame 136 and each next one the frame after
  // it. The sixth, canIPlayDollarETC_btn, thus opens 141.
  const std::pair<const char*, const char*> questions[] = {
      {"howDoIWinETC_btn", "howDoIWinETC"},
      {"howDoIUpgradeETC_btn", "howDoIUpgradeETC"},
      {"howDoIBetETC_btn", "howDoIBetETC"},
      {"WhatIsDefenseTotalETC_btn", "WhatIsDefenseTotalETC"},
      {"howComeMyDefenseTotalETC_btn", "howComeMyDefenseTotalETC"},
      {"canIPlayDollarETC_btn", "canIPlayDollarETC"},
      {"whatToConsiderETC_btn", "whatToConsiderETC"},
      {"howDoIswitchETC_btn", "howDoIswitchETC"},
      {"whyAmIGameOver_btn", "whyAmIGameOver"}};
  // Taken before the first visit, so that only writes made during this walk count in the
  // comparison at the end.
  auto strays = backend.stage.strayWrites();
  go("instructions");
  EXPECT_EQ(text("dyntxterrorDisplay"), "");
  int answerFrame = 136;
  for (const auto& [button, handler] : questions) {
    SCOPED_TRACE(button);
    EXPECT_EQ(backend.stage.handlersOf(button), std::vector<std::string>{handler});
    // Puts a text on the line first; without it the checks for an empty line would pass even if
    // the page cleared nothing.
    game.say("left over");
    press(button);
    EXPECT_EQ(frame(), answerFrame);
    EXPECT_EQ(text("dyntxterrorDisplay"), "");
    EXPECT_EQ(state().message, "");
    // The suffix runs 36 behind the frame: page 136 leads back by instructions_btn100, page 144 by
    // instructions_btn108.
    press("instructions_btn" + std::to_string(answerFrame - 36));
    EXPECT_EQ(label(), "instructions");
    ++answerFrame;
  }
  EXPECT_EQ(backend.stage.strayWrites(), strays) << "every name written is placed there";
}

TEST_F(HelpScreensTest, QuestionsOpenTheirPagesDuringACupRun) {
  go("playcup");
  // Without a running cup the "$$$" press below would not be refused, and the test would prove
  // nothing about the lock.
  ASSERT_TRUE(state().cup.running());
  go("instructions");
  press("canIPlayDollarETC_btn");
  EXPECT_EQ(frame(), 141);
  press("playdollar_btn105");
  EXPECT_EQ(frame(), 141);
  EXPECT_NE(text("dyntxterrorDisplay").find(" in the cup 1/8 Final"), std::string::npos);
}

// The page is reached only from the home screen and leaves the message line as it was.
TEST_F(HelpScreensTest, ImportantInstructionsPageOpensTheVideoAndKeepsTheLine) {
  const std::string hint = text("dyntxterrorDisplay");
  press("importantInstructions_btn");
  ASSERT_EQ(frame(), 10);
  backend.take();
  // The frame number alone can't tell staying from entering the same page again; the entry serial
  // can.
  auto serial = backend.stage.entrySerial();
  press("instructionVideo_btn");
  EXPECT_EQ(backend.take().urls, std::vector<std::string>{settings::kInstructionVideoUrl});
  EXPECT_EQ(backend.stage.entrySerial(), serial);
  EXPECT_EQ(frame(), 10);
  EXPECT_EQ(text("dyntxterrorDisplay"), hint);

  press("instructions_btn1006");
  EXPECT_EQ(label(), "instructions");
  go("home");
  press("importantInstructions_btn");
  press("home_btn999");
  EXPECT_EQ(label(), "home");
}

}  // namespace
}  // namespace dd
