// Entering the team-and-tactic screen: the hint, the whole sheet, the wiring,
// the empty-slot forms and the look of the selection.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "team_screen_fixture.h"

namespace dd {
namespace {

struct TeamScreenTest : testing::TeamScreenFixture {
  // Checks the row of an empty slot: the five values and the total must read 0, while the letter
  // and name depend on which empty form was drawn.
  void expectRowShows(int i, const char* p, const char* name) {
    EXPECT_EQ(shown("p", i), p) << "slot " << i;
    EXPECT_EQ(shown("spiller", i), name) << "slot " << i;
    for (const char* c : {"f", "t", "s", "o", "m", "to"}) EXPECT_EQ(shown(c, i), "0") << c << i;
  }
};

TEST_F(TeamScreenTest, EntryShowsHintSheetAndEmptyHoldingAreas) {
  EXPECT_EQ(text("dyntxterrorDisplay"), testing::kTeamScreenHint);
  for (int i = 1; i <= 16; ++i) {
    const SquadSlot& x = slot(i);
    EXPECT_EQ(shown("p", i), positionLetter(x.position));
    EXPECT_EQ(shown("spiller", i), x.name);
    EXPECT_EQ(shown("f", i), std::to_string(x.fitness));
    EXPECT_EQ(shown("m", i), std::to_string(x.mentality));
    EXPECT_EQ(shown("to", i), std::to_string(x.total));
  }
  EXPECT_EQ(shown("to", 8), "198");
  // In 4-4-2 slots 1 to 5 make up the defence, 6 to 9 the midfield and 10 to 11 the attack; the
  // bench adds nothing, so the team total is 863 + 714 + 325 = 1902.
  EXPECT_EQ(text("defenseTotalDisplay"), "863");
  EXPECT_EQ(text("midfieldTotalDisplay"), "714");
  EXPECT_EQ(text("attackTotalDisplay"), "325");
  EXPECT_EQ(text("teamTotalDisplay"), "1902");
  EXPECT_EQ(text("tacticDisplay"), "4-4-2");
  for (const char* area : {"ud", "ind"}) {
    EXPECT_EQ(text(std::string(area) + "nameDisplay"), "");
    EXPECT_EQ(text(std::string(area) + "pDisplay"), "");
    EXPECT_EQ(text(std::string(area) + "toDisplay"), "0");
  }
}

TEST_F(TeamScreenTest, SheetWritesOnlyFieldsTheScreenPlaces) {
  std::size_t before = backend.stage.strayWrites();
  enter();
  press("tactic451");
  press(slotButton(3));
  press(benchButton(12));
  // The streamed text is evaluated only when the comparison fails, so a passing run never calls
  // back() on a list that may be empty.
  EXPECT_EQ(backend.stage.strayWrites(), before) << backend.stage.strayNames().back();
}

TEST_F(TeamScreenTest, WiresEveryButtonToItsHandlerAndLeavesItsOwnBarButton) {
  std::map<std::string, std::string> wiring = {
      {"home_btn1", "home1"},
      {"playcup_btn1", "playcup1"},
      {"playdollar_btn1", "playdollar1"},
      {"trainingcamp_btn1", "trainingcamp1"},
      {"sellandbuyplayers_btn1", "sellandbuyplayers1"},
      {"stadium_btn1", "stadium1"},
      {"instructions_btn1", "instructions1"},
      {"replacein_btn", "as3replaceinbtn"},
      {"replaceout_btn", "as3replaceoutbtn"},
  };
  for (const char* t : {"442", "433", "541", "244", "334", "451", "343", "352", "235"})
    wiring[std::string("tactic") + t] = std::string("as3tactic") + t;
  for (int i = 1; i <= 11; ++i) wiring[slotButton(i)] = "as3udbtn" + std::to_string(i);
  for (int j = 12; j <= 16; ++j) wiring[benchButton(j)] = "as3indbtn" + std::to_string(j);
  // SetUp has already entered once. A handler added again by these five entries would make the
  // lists below longer than the single name they must hold.
  for (int entry = 0; entry < 5; ++entry) {
    go("home");
    enter();
  }
  for (const auto& [button, handler] : wiring) {
    EXPECT_TRUE(backend.stage.places(button)) << button;
    EXPECT_EQ(backend.stage.handlersOf(button), std::vector<std::string>{handler}) << button;
  }
  EXPECT_TRUE(backend.stage.places("teamandtactic_btn1"));
  // The bar button of the screen one is already on is placed, but pressing it must return false.
  EXPECT_FALSE(backend.stage.press("teamandtactic_btn1"));
}

TEST_F(TeamScreenTest, OneHandlerRunPerPressAfterManyEntries) {
  for (int entry = 0; entry < 25; ++entry) {
    press("home_btn1");
    enter();
  }
  // Copied before the press, because the press moves the player to the In-field and leaves slot 12
  // empty.
  const std::string bench = slot(12).name;
  press(benchButton(12));  // a second run would refuse: the slot is empty by then
  EXPECT_EQ(state().inField.player.name, bench);
  // A refusal would have replaced the hint, so the unchanged text is a second sign of a single
  // run.
  EXPECT_EQ(text("dyntxterrorDisplay"), testing::kTeamScreenHint);
  press(slotButton(4));  // a second run would take the player out
  EXPECT_TRUE(selected(4));
  EXPECT_TRUE(state().outField.empty());
  press("replacein_btn");  // no room: the line-up is full
  press("tactic433");
  EXPECT_EQ(nameOf(state().formation), "4-3-3");
}

TEST_F(TeamScreenTest, EmptySlotsInEitherFormAreDrawnAsTheyCameThenAsTeamPageForm) {
  go("home");
  emptyMarket(7);    // sold
  emptyTeamPage(9);  // taken out and never refilled
  emptyMarket(15);
  enter();
  expectRowShows(7, "", "");
  expectRowShows(15, "", "");
  expectRowShows(9, "-", "-");
  // Entry draws the rows first and converts the slots afterwards: the state already holds the
  // team-page form while rows 7 and 15 still read blank. The next redraw shows the dashes.
  for (int i : {7, 9, 15}) EXPECT_EQ(slot(i), teamPageEmptySlot()) << i;
  EXPECT_EQ(slot(8).name, state().squad[8].name);

  press("tactic442");
  expectRowShows(7, "-", "-");
  expectRowShows(15, "-", "-");
  // An empty line costs its penalty in either form, and shows its minus sign.
  emptyTeamPage(10);
  // Slots 10 and 11 are the whole attack in 4-4-2, so with one emptied in each form no player's
  // points are left and only the penalty remains.
  emptyMarket(11);
  press("tactic442");
  EXPECT_EQ(text("attackTotalDisplay"), "-400");
}

TEST_F(TeamScreenTest, EntryShowsTheTotalsWithABoughtCampAsTheyStand) {
  press("trainingcamp_btn1");
  press("trainingCamp1_btn");
  const CampBonus camp = state().campBonus;
  // Without any bonus the comparisons below would pass and prove nothing.
  ASSERT_GT(camp.defense + camp.midfield + camp.attack, 0);
  press("teamandtactic_btn3");
  // The starting total plus the bonus once: entry must neither drop the bonus nor add it a second
  // time.
  EXPECT_EQ(text("defenseTotalDisplay"), std::to_string(863 + camp.defense));
  EXPECT_EQ(text("midfieldTotalDisplay"), std::to_string(714 + camp.midfield));
  EXPECT_EQ(text("attackTotalDisplay"), std::to_string(325 + camp.attack));
}

TEST_F(TeamScreenTest, SelectionLooksAsItsMarkSaysOnEveryEntry) {
  press(slotButton(3));
  ASSERT_EQ(alpha(slotButton(3)), 0.5);
  press("home_btn1");
  backend.stage.setAlpha(slotButton(3), 1.0);  // whatever the stage kept of the look meanwhile
  // The mark lives in the game state, so entry has to restore the look from it, turning 1.0 back
  // into 0.5.
  enter();
  EXPECT_TRUE(selected(3));
  EXPECT_EQ(alpha(slotButton(3)), 0.5);

  backend.stage.gotoFrame(2);  // a restart clears every mark
  ASSERT_EQ(label(), "home");
  enter();
  EXPECT_FALSE(state().selectedSlot);
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(alpha(slotButton(i)), 1.0) << "slot " << i;
}

TEST_F(TeamScreenTest, EnteringWithAHeldPlayerIsAProgrammingErrorThatNeverDeletesHim) {
  for (HoldingArea GameState::*area : {&GameState::inField, &GameState::outField}) {
    go("home");
    state().*area = HoldingArea{{Position::Attacker, "Z. Held", 1, 1, 1, 1, 1, 5}};
    // With assertions on, the entry runs and dies in a child process, so this process keeps its
    // state and stays on the home screen. With NDEBUG it runs right here and must survive, which
    // makes the name check below meaningful.
    EXPECT_DEBUG_DEATH(enter(), "held player");
    // A build without the check keeps him, shown in his area.
    EXPECT_EQ((state().*area).player.name, "Z. Held");
    // Emptied so that the second pass enters with only the Out-field held; otherwise the In-field
    // player could trip the check in its place.
    state().*area = HoldingArea{};
  }
}

}  // namespace
}  // namespace dd
