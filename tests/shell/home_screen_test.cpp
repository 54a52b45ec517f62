// The home screen: the pictures by their bands, the first-start hint, the summary and the links.
#include <gtest/gtest.h>

#include <array>

#include "platform/settings.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

// Sets the game state, enters the home screen and reads back what the stage then shows. Pictures,
// totals and the message line are worked out on entry, so a test changes the state first and calls
// go("home") after it. The fixture already stands on the home screen when a test begins, with the
// first-start hint on the line and one entry behind it. Tests that count requests therefore empty
// the backend's record first.
const std::array<const char*, 7> kMoodPictures{"M1_mc", "M2_mc", "M3_mc", "M4_mc",
                                               "M5_mc", "M6_mc", "M7_mc"};
const std::array<const char*, 7> kMoneyPictures{"M11_mc", "M22_mc", "M33_mc", "M44_mc",
                                                "M55_mc", "M66_mc", "M77_mc"};
const char* const kFirstStartHintText =
    "If this is your first time playing, I recommend you read the 'Instructions'. The button "
    "leading to 'instructions' is on your left.";

// Shared by the mood and the money test, which differ only in the set of names they pass.
struct HomeScreenTest : testing::GameFixture {
  // The one visible picture of a set, or "" when none or several are.
  std::string visible(const std::array<const char*, 7>& set) {
    std::string shown;
    int count = 0;
    for (const char* name : set) {
      double alpha = backend.stage.alpha(name);
      // Half-faded pictures are reported here, since they would otherwise count as hidden. EXPECT
      // is needed because the ASSERT macros can't be used in a function that returns a value.
      EXPECT_TRUE(alpha == 0.0 || alpha == 1.0) << name;
      if (alpha == 1.0) {
        shown = name;
        ++count;
        // A picture can be opaque and yet moved away, so the shown one must also stand where the
        // layout placed it.
        Point at = backend.stage.position(name), placed = backend.stage.placedPosition(name);
        EXPECT_EQ(at.x, placed.x) << name;
        EXPECT_EQ(at.y, placed.y) << name;
      }
    }
    // With several visible, shown holds just the last name found, so the count decides. The empty
    // result matches no expected name and fails the caller's check.
    return count == 1 ? shown : "";
  }
};

// One game, visited again and again: each visit shows the band's picture and hides the last one.
TEST_F(HomeScreenTest, MoodPictureByBandEdges) {
  // The bands are two moods wide around a lone 0: 1 and 2 give M3_mc, 3 and 4 M2_mc, 5 and up
  // M1_mc, and the negative side mirrors this with M5_mc to M7_mc. The jumps between far bands,
  // such as 250 to -7, show that the old picture goes even when the new one isn't its neighbour.
  const std::pair<Whole, const char*> cases[] = {{0, "M4_mc"},
                                                 {6, "M1_mc"},
                                                 {5, "M1_mc"},
                                                 {4, "M2_mc"},
                                                 {3, "M2_mc"},
                                                 {2, "M3_mc"},
                                                 {1, "M3_mc"},
                                                 {-1, "M5_mc"},
                                                 {-2, "M5_mc"},
                                                 {-3, "M6_mc"},
                                                 {-4, "M6_mc"},
                                                 {-5, "M7_mc"},
                                                 {-6, "M7_mc"},
                                                 {0, "M4_mc"},
                                                 // Beyond the ends the nearest end picture stands.
                                                 {7, "M1_mc"},
                                                 {250, "M1_mc"},
                                                 {-7, "M7_mc"},
                                                 {-250, "M7_mc"},
                                                 {6, "M1_mc"}};
  for (const auto& [mood, picture] : cases) {
    SCOPED_TRACE(mood);
    state().performanceMood = mood;
    go("home");
    EXPECT_EQ(visible(kMoodPictures), picture);
  }
}

// Each band includes its lower edge: 1999 still gives M77_mc and 2000 already M66_mc. The bands
// start at 2000, 3000, 4000, 6000, 8000 and 10000; anything under 2000, debts included, shares
// M77_mc.
TEST_F(HomeScreenTest, MoneyPictureByBandEdges) {
  const std::pair<Whole, const char*> cases[] = {
      {5000, "M44_mc"},  {1999, "M77_mc"}, {2000, "M66_mc"}, {2999, "M66_mc"},
      {3000, "M55_mc"},  {3999, "M55_mc"}, {4000, "M44_mc"}, {5999, "M44_mc"},
      {6000, "M33_mc"},  {7999, "M33_mc"}, {8000, "M22_mc"}, {9999, "M22_mc"},
      {10000, "M11_mc"}, {0, "M77_mc"},    {-300, "M77_mc"}, {1000000, "M11_mc"}};
  for (const auto& [money, picture] : cases) {
    SCOPED_TRACE(money);
    state().gameMoney = money;
    go("home");
    EXPECT_EQ(visible(kMoneyPictures), picture);
    // The amount is written as a plain number with its sign and no grouping, so -300 reads "-300"
    // and 1000000 has no separators.
    EXPECT_EQ(text("gameMoneyDisplay"), std::to_string(money));
  }
}

TEST_F(HomeScreenTest, FirstStartHintOncePerGame) {
  EXPECT_EQ(text("dyntxterrorDisplay"), kFirstStartHintText);
  // The flag is already set by the entry that showed the hint, which is why the next arrival
  // leaves the line empty.
  EXPECT_TRUE(state().firstStartHintShown);
  go("instructions");
  go("home");
  EXPECT_EQ(text("dyntxterrorDisplay"), "");
  EXPECT_EQ(state().message, "");
  // A new game shows it once more.
  backend.stage.gotoFrame(2);
  // Frame 2 doesn't hold the player: the game runs on from there to the home screen by itself.
  EXPECT_EQ(label(), "home");
  EXPECT_EQ(text("dyntxterrorDisplay"), kFirstStartHintText);
  go("home");
  EXPECT_EQ(text("dyntxterrorDisplay"), "");
}

TEST_F(HomeScreenTest, ShowsTheClubWithLineTotalsRecomputedOnEntry) {
  // Every field the set-up fills is placed on the home screen.
  EXPECT_EQ(backend.stage.strayNames(), std::vector<std::string>{});
  EXPECT_EQ(text("clubNameDisplay"), state().clubName);
  // The team total is the sum of the three lines: 863 + 714 + 325 = 1902.
  EXPECT_EQ(text("defenseTotalDisplay"), "863");
  EXPECT_EQ(text("midfieldTotalDisplay"), "714");
  EXPECT_EQ(text("attackTotalDisplay"), "325");
  EXPECT_EQ(text("teamTotalDisplay"), "1902");
  EXPECT_EQ(text("tacticDisplay"), "4-4-2");
  EXPECT_EQ(text("stadionNameDisplay"), "Vezenzi");
  EXPECT_EQ(text("stadionRatingDisplay"), "0");

  // A camp bought and a player changed since the last visit show at once.
  state().campBonus.defense = 50;
  state().squad[11].total = 200;
  state().stadium.name = "Sion";
  state().stadium.rating = 3;
  go("home");
  // The camp bonus adds straight to its line, 863 + 50 = 913. Squad entry 11 counts for the
  // attack, where the change to 200 lifts 325 to 358. With the midfield still at 714 the team
  // comes to 913 + 714 + 358 = 1985.
  EXPECT_EQ(text("defenseTotalDisplay"), "913");
  EXPECT_EQ(text("attackTotalDisplay"), "358");
  EXPECT_EQ(text("teamTotalDisplay"), "1985");
  EXPECT_EQ(text("stadionNameDisplay"), "Sion");
  EXPECT_EQ(text("stadionRatingDisplay"), "3");
}

TEST_F(HomeScreenTest, EveryEntryAsksForAnAdvert) {
  // Drops the advert asked for by the fixture's own arrival, so that the two visits below account
  // for both entries in the list.
  backend.take();
  go("home");
  go("instructions");
  go("home");
  EXPECT_EQ(backend.take().ads, (std::vector<std::string>{"showAd", "showAd"}));
}

TEST_F(HomeScreenTest, SpanishEditionOpensTheStorePageAndStays) {
  auto serial = backend.stage.entrySerial();
  press("spanishBTN");
  EXPECT_EQ(backend.take().urls, std::vector<std::string>{settings::kSpanishEditionUrl});
  // A link must not enter the screen again; that would also wipe the hint checked next, as it
  // shows on one arrival per game.
  EXPECT_EQ(backend.stage.entrySerial(), serial);
  EXPECT_EQ(text("dyntxterrorDisplay"), kFirstStartHintText);
}

// The important-instructions page keeps whatever the home screen left on the message line.
TEST_F(HomeScreenTest, ImportantInstructionsKeepTheMessageLine) {
  press("importantInstructions_btn");
  EXPECT_EQ(frame(), 10);
  EXPECT_EQ(text("dyntxterrorDisplay"), kFirstStartHintText);

  press("home_btn999");
  // Set after the return home and by hand, which is enough for the "$$$" button to refuse and to
  // name this opponent and round.
  state().cup.round = CupRound::EighthFinal;
  state().opponent.clubName = "FC Nantes";
  press("playdollar_btn");
  std::string refusal = text("dyntxterrorDisplay");
  // Makes sure there is a real refusal on the line; two empty texts would also compare equal at
  // the end.
  ASSERT_NE(refusal.find("FC Nantes in the cup 1/8 Final"), std::string::npos);
  press("importantInstructions_btn");
  EXPECT_EQ(frame(), 10);
  EXPECT_EQ(text("dyntxterrorDisplay"), refusal);
}

}  // namespace
}  // namespace dd
