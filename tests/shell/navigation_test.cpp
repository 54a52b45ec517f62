// The navigation bar of every screen: where each button leads, the own buttons, the cup lock.
#include "shell/navigation.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/screens.h"
#include "shell/screen_snapshot.h"
#include "state/initial_values.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

const char* const kCupLock =
    "Sorry, but your team has neither time or energy to play $$$ matches when playing for the cup "
    "trophy. Your next match is against Olympique Lyon in the cup 1/4 Final";

struct NavigationTest : testing::GameFixture {
  // A fresh game standing on `frame`, as the screen's own set-up left it.
  void enter(int frame) {
    setStartValues(state());
    backend.stage.gotoFrame(frame);
    ASSERT_EQ(this->frame(), frame);
  }
  void lockForTheCup() {
    state().cup.round = CupRound::QuarterFinal;
    state().opponent.clubName = "Olympique Lyon";
  }
};

// The bar screens are the screens of the table whose layout places a button of every stem.
TEST_F(NavigationTest, BarScreensAreTheScreensOfTheTableThatCarryTheBar) {
  std::set<int> withBar, carryingTheBar;
  for (const auto& screen : barScreens()) withBar.insert(screen.frame);
  for (const auto& row : kScreenTable.rows) {
    const FrameLayout* screen = nullptr;
    for (const FrameLayout& f : testing::stageLayout().frames)
      if (f.frame == row.frame) screen = &f;
    ASSERT_NE(screen, nullptr) << row.frame;
    std::set<std::string_view> stems;
    for (const Item& item : screen->items)
      for (std::string_view stem : kStems)
        if (item.kind == ItemKind::Button && item.name.rfind(std::string(stem) + "_btn", 0) == 0)
          stems.insert(stem);
    if (stems.size() == kStems.size()) carryingTheBar.insert(row.frame);
  }
  EXPECT_EQ(withBar, carryingTheBar);
}

// Written out by hand, apart from the game's table: the button and handler names each screen
// wires, its own button placed but unwired, and every other button leading to its stem.
TEST_F(NavigationTest, EveryScreenWiresEachStemUnderItsNameAndLeadsThere) {
  struct Screen {
    int frame;
    std::vector<std::string> suffixes;  // one for all stems, or one per stem
    std::string own;
  };
  const std::vector<std::string> instructionsPage{"999",  "1000", "1001", "1002",
                                                  "1003", "1004", "1005", "1006"};
  std::vector<Screen> screens{{kHomeFrame, {""}, "home"},
                              {kImportantInstructionsFrame, instructionsPage, ""},
                              {kTeamAndTacticFrame, {"1"}, "teamandtactic"},
                              {kTrainingCampFrame, {"3"}, "trainingcamp"},
                              {kSellAndBuyPlayersFrame, {"4"}, "sellandbuyplayers"},
                              {kBuyPlayersFrame, {"41"}, ""},
                              {kSellPlayersFrame, {"42"}, ""},
                              {kStadiumFrame, {"5"}, "stadium"},
                              {kStadiumSellFrame, {"Sell"}, ""},
                              {kInstructionsFrame, {"10"}, "instructions"},
                              {kPlayDollarFrame, {"8"}, "playdollar"},
                              {kPlayCupFrame, {"9"}, "playcup"},
                              {kResultFrame, {"13"}, ""}};
  for (std::size_t k = 0; k < kStadiumForSaleFrames.size(); ++k)
    screens.push_back({kStadiumForSaleFrames[k], {std::to_string(51 + k)}, ""});
  for (std::size_t page = 0; page < kAnswerPageFrames.size(); ++page)
    screens.push_back({kAnswerPageFrames[page], {std::to_string(100 + page)}, ""});

  // The cup screen starts a cup run on entry, which would hold its "$$$" button back.
  auto enterWithoutCupRun = [&](int frame) {
    enter(frame);
    state().cup.round.reset();
  };
  std::set<int> listed, withBar;
  for (const auto& screen : barScreens()) withBar.insert(screen.frame);
  for (const Screen& screen : screens) {
    listed.insert(screen.frame);
    // Entered again and again: each button still holds exactly one wiring.
    enter(screen.frame);
    enterWithoutCupRun(screen.frame);
    for (std::size_t i = 0; i < kStems.size(); ++i) {
      const std::string stem(kStems[i]);
      const std::string& suffix =
          screen.suffixes.size() == 1 ? screen.suffixes[0] : screen.suffixes[i];
      const std::string button = stem + "_btn" + suffix;
      SCOPED_TRACE(std::to_string(screen.frame) + " " + button);
      ASSERT_TRUE(backend.stage.places(button));
      if (stem == screen.own) {
        EXPECT_TRUE(backend.stage.handlersOf(button).empty());
        continue;
      }
      EXPECT_EQ(backend.stage.handlersOf(button), std::vector<std::string>{stem + suffix});
      press(button);
      EXPECT_EQ(label(), stem);
      enterWithoutCupRun(screen.frame);
    }
  }
  EXPECT_EQ(listed, withBar) << "every screen with the bar is listed here";
}

TEST_F(NavigationTest, OwnButtonDoesNothing) {
  const std::pair<int, const char*> own[] = {{kHomeFrame, "home_btn"},
                                             {kTeamAndTacticFrame, "teamandtactic_btn1"},
                                             {kTrainingCampFrame, "trainingcamp_btn3"},
                                             {kSellAndBuyPlayersFrame, "sellandbuyplayers_btn4"},
                                             {kStadiumFrame, "stadium_btn5"},
                                             {kInstructionsFrame, "instructions_btn10"},
                                             {kPlayDollarFrame, "playdollar_btn8"},
                                             {kPlayCupFrame, "playcup_btn9"}};
  for (const auto& [screen, button] : own) {
    SCOPED_TRACE(button);
    enter(screen);
    game.say("still here");
    auto before = testing::snapshot(backend.stage);
    auto serial = backend.stage.entrySerial();
    press(button);
    EXPECT_EQ(frame(), screen);
    EXPECT_EQ(backend.stage.entrySerial(), serial);
    EXPECT_EQ(testing::snapshot(backend.stage), before);
  }
}

TEST_F(NavigationTest, ManyEntriesThenOnePressArrivesOnce) {
  for (int i = 0; i < 5; ++i) {
    go("instructions");
    go("home");
  }
  go("instructions");
  backend.take();
  press("home_btn10");
  EXPECT_EQ(label(), "home");
  // The home screen asks for one advert per arrival.
  EXPECT_EQ(backend.take().ads, std::vector<std::string>{"showAd"});
}

// With a cup run on, every "$$$" copy shows exactly the cup lock and nothing else changes.
TEST_F(NavigationTest, CupLockOnEveryDollarCopy) {
  std::size_t copies = 0;
  for (const auto& screen : barScreens()) {
    if (screen.ownStem == "playdollar") continue;
    SCOPED_TRACE(screen.frame);
    enter(screen.frame);
    lockForTheCup();
    auto before = testing::snapshot(backend.stage);
    auto serial = backend.stage.entrySerial();
    auto strays = backend.stage.strayWrites();
    auto ticks = backend.stage.liveSubscriptions();  // the result screen's dollar bill
    press(barButtonName(screen, "playdollar"));
    ++copies;
    EXPECT_EQ(backend.stage.liveSubscriptions(), ticks) << "no leaving step on a refusal";
    EXPECT_EQ(backend.stage.strayWrites(), strays) << "the screen has no message line";
    EXPECT_EQ(frame(), screen.frame);
    EXPECT_EQ(backend.stage.entrySerial(), serial);
    EXPECT_EQ(state().message, kCupLock);
    EXPECT_EQ(text("dyntxterrorDisplay"), kCupLock);
    auto after = testing::snapshot(backend.stage);
    after.erase("dyntxterrorDisplay");
    before.erase("dyntxterrorDisplay");
    EXPECT_EQ(after, before);
  }
  EXPECT_EQ(copies, barScreens().size() - 1) << "only the $$$ screen has no copy to press";
}

TEST_F(NavigationTest, CupLockNamesTheFieldsAsTheyStandAtThePress) {
  go("home");
  lockForTheCup();
  state().cup.round = CupRound::Final;
  state().opponent.clubName = "Club Atlético Ñandú";
  press("playdollar_btn");
  EXPECT_EQ(text("dyntxterrorDisplay"),
            "Sorry, but your team has neither time or energy to play $$$ matches when playing for "
            "the cup trophy. Your next match is against Club Atlético Ñandú in the cup Final");
}

// The two stadium screens move all six of their pictures out of view before any way out.
TEST_F(NavigationTest, StadiumScreensMoveTheirPicturesOffBeforeLeaving) {
  const char* const stadiums[] = {"Vezenzi", "Zelta",   "Casablanca",
                                  "Sion",    "Herdorf", "Deverteuil"};
  const std::pair<int, char> screens[] = {{kStadiumFrame, 's'}, {kStadiumSellFrame, 'b'}};
  for (const auto& [frameNo, prefix] : screens) {
    const BarScreen& screen = *barScreenOf(frameNo);
    for (std::string_view stem : kStems) {
      if (stem == screen.ownStem) continue;
      SCOPED_TRACE(barButtonName(screen, stem));
      enter(frameNo);
      std::map<std::string, double> ys;
      for (const char* name : stadiums)
        ys[prefix + std::string(name)] = backend.stage.position(prefix + std::string(name)).y;
      press(barButtonName(screen, stem));
      EXPECT_EQ(label(), stem);
      for (const auto& [picture, y] : ys) {
        EXPECT_EQ(backend.stage.position(picture).x, 1000) << picture;
        EXPECT_EQ(backend.stage.position(picture).y, y) << picture;
      }
    }
  }
}

// With a bought stadium owned (or named by the sell record) and no cup run on, the "$$$"
// copies of the two stadium screens leave like every other copy.
TEST_F(NavigationTest, StadiumDollarCopiesLeaveWithABoughtStadiumToo) {
  const std::pair<int, const char*> cases[] = {{kStadiumFrame, "playdollar_btn5"},
                                               {kStadiumSellFrame, "playdollar_btnSell"}};
  for (const auto& [frameNo, button] : cases) {
    SCOPED_TRACE(button);
    setStartValues(state());
    state().stadium.name = "Sion";
    state().stadium.capacity = 23000;
    state().stadium.rating = 3;
    backend.stage.gotoFrame(frameNo);
    const char prefix = frameNo == kStadiumFrame ? 's' : 'b';
    ASSERT_LT(backend.stage.position(prefix + std::string("Sion")).x, 800);  // in view
    press(button);
    EXPECT_EQ(label(), "playdollar");
    EXPECT_EQ(backend.stage.position(prefix + std::string("Sion")).x, 1000);
  }
}

// The sell-and-buy hub clears what the screen before left and leads to the buy and sell screens.
TEST_F(NavigationTest, HubClearsTheLineAndLeadsToBuyingAndSelling) {
  const std::pair<const char*, const char*> ways[] = {{"buyplayers_btn", "buyplayers"},
                                                      {"sellplayers_btn", "sellplayers"}};
  for (const auto& [button, target] : ways) {
    SCOPED_TRACE(button);
    go("home");
    lockForTheCup();
    press("playdollar_btn");
    ASSERT_EQ(text("dyntxterrorDisplay"), kCupLock);
    press("sellandbuyplayers_btn");
    EXPECT_EQ(text("dyntxterrorDisplay"), "");
    EXPECT_EQ(state().message, "");
    press(button);
    EXPECT_EQ(label(), target);
  }
}

// The result screen's bar runs its leaving step, which ends the dollar bill's ticks, as it leaves.
TEST_F(NavigationTest, ResultScreenBarRunsTheLeavingStepOnTheWayOut) {
  for (std::string_view stem : kStems) {
    SCOPED_TRACE(stem);
    enter(kResultFrame);
    ASSERT_GT(backend.stage.liveSubscriptions(), 0u);
    press(std::string(stem) + "_btn13");
    EXPECT_EQ(label(), stem);
    EXPECT_EQ(backend.stage.liveSubscriptions(), 0u);
  }
}

TEST_F(NavigationTest, UnlockedDollarCopyGoesToTheDollarScreen) {
  enter(kAnswerPageFrames[0]);
  press("playdollar_btn100");
  EXPECT_EQ(label(), "playdollar");
}

}  // namespace
}  // namespace dd
