// The line-up slot tap: select, swap, refuse an empty slot, refuse a full Out-field, take out.
#include <gtest/gtest.h>

#include "squad/formation.h"
#include "team_screen_fixture.h"

namespace dd {
namespace {

// Taps line-up slots and checks the selection, the squad, the Out-field, the message and the
// totals. The first tap selects a slot; a tap on another slot swaps the two, and a second tap on
// the same slot takes its player out to the Out-field, unless the slot is empty or the Out-field
// is held. The table test walks these branches one at a time in a fresh game, while the later
// tests string taps together with other buttons, a change of screen and a whole match.
enum class Effect { None, Swap, TakeOut };

// A case with selectedBefore equal to tapped is a second tap on the same slot; with two different
// slots it is a swap.
struct TapCase {
  const char* name;
  int selectedBefore;  // 0: no slot selected
  bool tappedSlotEmpty;
  bool outFieldHeld;
  int tapped;
  const char* message;  // nullptr: the line keeps the earlier message
  int selectedAfter;    // 0: none
  Effect effect;
};

// In the order the tap tests its cases.
const TapCase kTapCases[] = {
    {"select a filled slot", 0, false, false, 4, nullptr, 4, Effect::None},
    {"select an empty slot, Out-field held", 0, true, true, 4, nullptr, 4, Effect::None},
    {"swap two filled slots", 2, false, false, 9, nullptr, 0, Effect::Swap},
    {"swap into an empty slot, Out-field held", 9, true, true, 3, nullptr, 0, Effect::Swap},
    {"swap a high slot with the keeper", 10, false, false, 1, nullptr, 0, Effect::Swap},
    {"selected empty slot", 5, true, false, 5, testing::kEmptyPosition, 0, Effect::None},
    {"selected empty slot before a held Out-field", 5, true, true, 5, testing::kEmptyPosition, 0,
     Effect::None},
    {"Out-field occupied", 8, false, true, 8, "There is already a player in the Out-field.", 8,
     Effect::None},
    {"take out", 11, false, false, 11, nullptr, 0, Effect::TakeOut},
};

struct SlotTapTest : testing::TeamScreenFixture {
  // Compares against a fresh computation from the present squad and formation, so it catches a
  // press that changed a slot but left the totals stale.
  void expectTotalsRecomputed() {
    LineTotals fresh = computeLineTotals(state(), state().formation);
    EXPECT_EQ(state().totals.defenseTotal, fresh.defenseTotal);
    EXPECT_EQ(state().totals.midfieldTotal, fresh.midfieldTotal);
    EXPECT_EQ(state().totals.attackTotal, fresh.attackTotal);
    EXPECT_EQ(state().totals.teamTotal, fresh.teamTotal);
  }
};

TEST_F(SlotTapTest, EachCaseInItsOrder) {
  const HoldingArea held{{Position::Midfielder, "Z. Held", 1, 2, 3, 4, 5, 15}};
  for (const auto& c : kTapCases) {
    SCOPED_TRACE(c.name);
    backend.stage.gotoFrame(2);  // a fresh game for each case
    enter();
    // Emptied before the selecting press, so that the cases which tap an empty slot twice select
    // it while it is already empty.
    if (c.tappedSlotEmpty) emptyTeamPage(c.tapped);
    recomputeLineTotals(game);
    if (c.selectedBefore) press(slotButton(c.selectedBefore));
    if (c.outFieldHeld) state().outField = held;
    showEarlierMessage("an earlier message");
    auto before = state().squad;
    const HoldingArea outBefore = state().outField;

    press(slotButton(c.tapped));

    EXPECT_EQ(text("dyntxterrorDisplay"), c.message ? c.message : "an earlier message");
    // The two checks differ when the tap says nothing: the display keeps the earlier text, while
    // the message in the state is expected to be empty.
    EXPECT_EQ(state().message, c.message ? c.message : "");
    for (int i = 1; i <= 11; ++i) {
      EXPECT_EQ(selected(i), i == c.selectedAfter) << "slot " << i;
      EXPECT_EQ(alpha(slotButton(i)), i == c.selectedAfter ? 0.5 : 1.0) << "slot " << i;
    }
    auto expected = before;
    SquadSlot outExpected = outBefore.player;
    // An empty slot swaps like a filled one: with 9 selected and an empty 3 tapped, the player
    // lands in 3 and the empty slot moves to 9.
    if (c.effect == Effect::Swap) std::swap(expected[c.tapped], expected[c.selectedBefore]);
    if (c.effect == Effect::TakeOut) {
      outExpected = before[c.tapped];
      // The slot left behind takes the team page's empty form, not a default SquadSlot.
      expected[c.tapped] = teamPageEmptySlot();
    }
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(state().squad[i], expected[i]) << "slot " << i;
    EXPECT_EQ(state().outField.player, outExpected);
    expectTotalsRecomputed();
    // Redrawn: the tapped slot's row shows what it now holds.
    EXPECT_EQ(shown("spiller", c.tapped), state().squad[c.tapped].name);
    EXPECT_EQ(text("udnameDisplay"), state().outField.player.name);
    state().outField = HoldingArea{};  // let the next case leave
  }
}

TEST_F(SlotTapTest, StartingSquadTotalsAfterKeeperSwapAndTakeOut) {
  press(slotButton(1));
  press(slotButton(7));
  EXPECT_EQ(slot(1).position, Position::Midfielder);
  EXPECT_EQ(slot(7).position, Position::Keeper);
  // The keeper's total is 155. The defence loses it, gains the midfielder's 179 and pays the
  // penalty: 863 - 155 + 179 - 400 = 487. The midfield does the reverse: 714 - 179 + 155 - 400 =
  // 290.
  EXPECT_EQ(state().totals.defenseTotal, 487);
  EXPECT_EQ(state().totals.midfieldTotal, 290);
  EXPECT_EQ(state().totals.attackTotal, 325);
  EXPECT_EQ(state().totals.teamTotal, 487 + 290 + 325);
  EXPECT_EQ(text("defenseTotalDisplay"), "487");

  press(slotButton(1));
  press(slotButton(7));  // swap back
  press(slotButton(7));
  press(slotButton(7));  // take the slot-7 midfielder out
  EXPECT_EQ(state().outField.player.total, 179);
  EXPECT_EQ(shown("spiller", 7), "-");
  EXPECT_EQ(shown("to", 7), "0");
  EXPECT_EQ(text("udtoDisplay"), "179");
  // The midfield loses the player's 179 and pays 400 for the empty slot: 714 - 179 - 400 = 135.
  EXPECT_EQ(state().totals.midfieldTotal, 135);
  EXPECT_EQ(state().totals.teamTotal, 863 + 135 + 325);
}

TEST_F(SlotTapTest, SlotTwoTracesItsNameAroundASwapWithTheKeeper) {
  const std::string keeper = slot(1).name, defender = slot(2).name;
  // Drops whatever was recorded so far, so that the next take() holds only the trace of this swap.
  backend.take();
  press(slotButton(1));
  press(slotButton(2));
  // The names are slot 2's content before and after the swap. They are traced only when slot 1 was
  // selected and slot 2 is then tapped.
  EXPECT_EQ(backend.take().trace, (std::vector<std::string>{defender, keeper}));
  // The other way round, or another pair, traces nothing.
  press(slotButton(2));
  press(slotButton(1));
  press(slotButton(3));
  press(slotButton(2));
  EXPECT_TRUE(backend.take().trace.empty());
}

TEST_F(SlotTapTest, SelectionSurvivesOtherButtonsAndLeavingTheScreen) {
  const SquadSlot six = slot(6), three = slot(3);
  press(slotButton(6));
  press("tactic433");
  press("replaceout_btn");  // refused: full bench
  press("home_btn1");
  ASSERT_EQ(label(), "home");
  enter();
  EXPECT_TRUE(selected(6));
  // The tap proves that the selection still works and is not merely drawn: it swaps 3 with 6
  // instead of selecting 3.
  press(slotButton(3));
  EXPECT_EQ(slot(3), six);
  EXPECT_EQ(slot(6), three);
  EXPECT_FALSE(state().selectedSlot);
}

TEST_F(SlotTapTest, SelectionFormationAndLineUpSurviveAWholeMatch) {
  press("tactic352");
  press(slotButton(4));
  press(slotButton(4));  // a defender out ...
  press("replaceout_btn");
  EXPECT_EQ(text("dyntxterrorDisplay"), "There is no room for " + state().outField.player.name);
  // The bench defender has to move first: that frees slot 12 for the Out-field player, and the
  // emptied slot 4 then takes the defender. Both areas must be empty before home_btn1 will leave
  // the screen.
  press(benchButton(12));  // ... the bench defender in
  press("replaceout_btn");
  press("replacein_btn");
  press(slotButton(5));  // and a selection left standing
  const auto squad = state().squad;
  press("home_btn1");
  go("playdollar");
  press("playDollarPilOp_btn");
  press("playDollarTxt1_btn");
  // Steps the clock by 100 ms until the match ends, for at most a minute of game time, so a match
  // that never reaches its result fails the check below instead of hanging.
  for (int ms = 0; ms < 60000 && label() != "result"; ms += 100) wait(100);
  ASSERT_EQ(label(), "result");
  press("teamandtactic_btn13");

  EXPECT_EQ(nameOf(state().formation), "3-5-2");
  EXPECT_EQ(text("tacticDisplay"), "3-5-2");
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(slot(i), squad[i]) << "slot " << i;
  expectTotalsRecomputed();
  EXPECT_TRUE(selected(5));
  EXPECT_EQ(alpha(slotButton(5)), 0.5);
  // Slot 5 was selected before the match, so this first tap afterwards must swap rather than
  // select.
  press(slotButton(11));
  EXPECT_EQ(slot(11), squad[5]);
  EXPECT_EQ(slot(5), squad[11]);
}

TEST_F(SlotTapTest, SwappingTwoEmptySlotsStillRecomputesAndEndsTheSelection) {
  emptyTeamPage(2);
  emptyTeamPage(10);
  // Swapping two equal empty slots leaves the squad as it was, so only a real recompute can
  // replace these made-up totals.
  state().totals = LineTotals{1, 2, 3, 6};  // stale on purpose
  press(slotButton(2));
  press(slotButton(10));
  EXPECT_EQ(slot(2).name, "-");
  EXPECT_EQ(slot(10).name, "-");
  EXPECT_FALSE(state().selectedSlot);
  expectTotalsRecomputed();
}

}  // namespace
}  // namespace dd
