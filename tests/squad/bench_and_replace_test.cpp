// The bench buttons and the In-field, the two replace buttons, and a whole substitution.
#include <gtest/gtest.h>

#include <vector>

#include "squad/formation.h"
#include "team_screen_fixture.h"

namespace dd {
namespace {

// Presses the bench and replace buttons and checks where a player ends up. A bench button moves
// its player into the In-field, replacein_btn moves the In-field player to the first empty line-up
// slot, and replaceout_btn moves the Out-field player to the first empty bench slot. The table
// tests copy the squad before the press, edit the copy as the case demands and compare all sixteen
// slots, so a stray change shows too. The last test chains the buttons in the order a full bench
// forces.
const HoldingArea kHeld{{Position::Defender, "Z. Held", 11, 12, 13, 14, 15, 65}};

struct BenchAndReplaceTest : testing::TeamScreenFixture {
  // The totals are recomputed after the slots are emptied, so that what a test records before its
  // press already matches the squad. The areas are filled directly in the state, without a button.
  void prepare(const std::vector<int>& empties, bool inFieldHeld, bool outFieldHeld) {
    backend.stage.gotoFrame(2);  // a fresh game
    enter();
    for (int i : empties) emptyTeamPage(i);
    recomputeLineTotals(game);
    press(slotButton(3));  // a selection that none of these buttons may touch
    state().inField = inFieldHeld ? kHeld : HoldingArea{};
    state().outField = outFieldHeld ? kHeld : HoldingArea{};
    showEarlierMessage("an earlier message");
  }
  // The six numbers are checked by their sum, which stands for six zeros as long as none is
  // negative.
  void expectEmptyArea(const HoldingArea& a) {
    EXPECT_EQ(a.player.position, Position::MarketEmpty);
    EXPECT_EQ(a.player.name, "");
    const SquadSlot& p = a.player;
    EXPECT_EQ(p.fitness + p.technique + p.shooting + p.overview + p.mentality + p.total, 0);
  }
  // A held player bars the way out of the screen, so no test ends with one.
  void TearDown() override { state().inField = state().outField = HoldingArea{}; }
};

struct BenchCase {
  const char* name;
  int slot;
  bool slotEmpty, inFieldHeld;
  const char* message;  // nullptr: the player moves and the earlier message stays
};

// The third row meets both refusals at once and expects the empty-slot message: the slot is tested
// before the In-field.
const BenchCase kBenchCases[] = {
    {"a bench player into the empty In-field", 14, false, false, nullptr},
    {"filled slot, In-field held", 13, false, true,
     "There is already a player inside the In-field"},
    {"empty slot, In-field held", 13, true, true, testing::kEmptyPosition},
    {"empty slot, In-field empty", 16, true, false, testing::kEmptyPosition},
};

TEST_F(BenchAndReplaceTest, BenchButtonCases) {
  for (const auto& c : kBenchCases) {
    SCOPED_TRACE(c.name);
    prepare(c.slotEmpty ? std::vector<int>{c.slot} : std::vector<int>{}, c.inFieldHeld, false);
    auto squad = state().squad;
    LineTotals totals = state().totals;

    press(benchButton(c.slot));

    EXPECT_EQ(text("dyntxterrorDisplay"), c.message ? c.message : "an earlier message");
    if (!c.message) {
      EXPECT_EQ(state().inField.player.name, squad[c.slot].name);
      EXPECT_EQ(state().inField.player.position, squad[c.slot].position);
      EXPECT_EQ(state().inField.player.overview, squad[c.slot].overview);
      EXPECT_EQ(state().inField.player.total, squad[c.slot].total);
      EXPECT_EQ(text("indnameDisplay"), squad[c.slot].name);
      EXPECT_EQ(shown("spiller", c.slot), "-");
      // From here the copy is the expected squad: the one slot that gave up its player holds the
      // team page's empty form.
      squad[c.slot] = teamPageEmptySlot();
    } else {
      EXPECT_EQ(state().inField.player.name, c.inFieldHeld ? "Z. Held" : "");
    }
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(state().squad[i], squad[i]) << "slot " << i;
    // The lines are summed from slots 1 to 11, so a player leaving the bench costs the team total
    // nothing.
    EXPECT_EQ(state().totals.teamTotal, totals.teamTotal);
    EXPECT_TRUE(selected(3));
    EXPECT_TRUE(state().outField.empty());
  }
}

// The second press finds the slot empty while the In-field is held. It must be refused for the
// empty slot and must not overwrite the keeper with it.
TEST_F(BenchAndReplaceTest, BenchSlotPressedTwiceIsEmptyTheSecondTimeAndAKeeperMovesToo) {
  slot(15) = SquadSlot{Position::Keeper, "Y. Keeper", 10, 10, 10, 10, 10, 50};
  press(benchButton(15));
  EXPECT_EQ(state().inField.player.position, Position::Keeper);
  press(benchButton(15));
  EXPECT_EQ(text("dyntxterrorDisplay"), testing::kEmptyPosition);
  EXPECT_EQ(state().inField.player.name, "Y. Keeper");
}

struct ReplaceCase {
  const char* name;
  const char* button;
  std::vector<int> empties;
  bool areaHeld;
  const char* message;  // nullptr: moved, the earlier message stays
  int target;           // the slot the held player goes into
};

// Room is tested before the held player, so a full line-up with an empty In-field gives the
// message with no name after it. Each button looks at its own range: with 3, 9 and 12 empty the
// way in picks 3, and with 2, 13 and 15 empty the way out skips 2 and picks 13.
const ReplaceCase kReplaceCases[] = {
    {"in: full line-up, empty In-field", "replacein_btn", {}, false, "There is no room for ", 0},
    {"in: full line-up", "replacein_btn", {14}, true, "There is no room for Z. Held", 0},
    {"in: first empty line-up slot", "replacein_btn", {3, 9, 12}, true, nullptr, 3},
    {"in: into the attack", "replacein_btn", {10}, true, nullptr, 10},
    {"in: nobody to bring in",
     "replacein_btn",
     {9},
     false,
     "Please, place a player inside the In-field",
     0},
    {"out: full bench, empty Out-field", "replaceout_btn", {}, false, "There is no room for ", 0},
    {"out: full bench", "replaceout_btn", {7}, true, "There is no room for Z. Held", 0},
    {"out: first empty bench slot", "replaceout_btn", {2, 13, 15}, true, nullptr, 13},
    {"out: nobody to send out",
     "replaceout_btn",
     {16},
     false,
     "Please, place a player inside the Out-field",
     0},
};

TEST_F(BenchAndReplaceTest, ReplaceButtonCases) {
  for (const auto& c : kReplaceCases) {
    SCOPED_TRACE(c.name);
    bool in = std::string(c.button) == "replacein_btn";
    // Only the pressed button's own area is filled; the other one must still be empty at the end.
    prepare(c.empties, in && c.areaHeld, !in && c.areaHeld);
    auto squad = state().squad;
    LineTotals totals = state().totals;

    press(c.button);

    EXPECT_EQ(text("dyntxterrorDisplay"), c.message ? c.message : "an earlier message");
    const HoldingArea& area = in ? state().inField : state().outField;
    if (c.target) {
      // The held player arrives unchanged, so the Defender stays a Defender even in slot 10, in
      // the attack.
      squad[c.target] = SquadSlot{Position::Defender, "Z. Held", 11, 12, 13, 14, 15, 65};
      expectEmptyArea(area);
      EXPECT_EQ(shown("spiller", c.target), "Z. Held");
      EXPECT_EQ(text(in ? "indnameDisplay" : "udnameDisplay"), "");
      EXPECT_EQ(text(in ? "indtoDisplay" : "udtoDisplay"), "0");
    } else {
      EXPECT_EQ(area.player.name, c.areaHeld ? "Z. Held" : "");
    }
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(state().squad[i], squad[i]) << "slot " << i;
    LineTotals fresh = computeLineTotals(state(), state().formation);
    EXPECT_EQ(state().totals.teamTotal, fresh.teamTotal);
    // A bench slot belongs to no line, so filling one may not move the team total.
    if (!in) {
      EXPECT_EQ(state().totals.teamTotal, totals.teamTotal);
    }
    EXPECT_TRUE(selected(3));
    EXPECT_TRUE((in ? state().outField : state().inField).empty());
  }
}

// Slot 5 is selected while empty and then filled through the In-field; filling it must not end the
// selection.
TEST_F(BenchAndReplaceTest, FilledSelectedSlotStaysSelected) {
  emptyTeamPage(5);
  press(slotButton(5));
  press(benchButton(12));
  press("replacein_btn");
  EXPECT_EQ(slot(5).position, Position::Defender);
  EXPECT_TRUE(selected(5));
}

TEST_F(BenchAndReplaceTest, WholeSubstitutionThenTheScreenCanBeLeft) {
  const SquadSlot starter = slot(7), sub = slot(14);
  // The first press selects slot 7, the second takes its player out to the Out-field.
  press(slotButton(7));
  press(slotButton(7));
  press("replaceout_btn");  // refused: the bench is full
  EXPECT_EQ(text("dyntxterrorDisplay"), "There is no room for " + starter.name);
  // Moving the substitute to the In-field frees slot 14, the only bench slot the starter can then
  // go into.
  press(benchButton(14));
  press("home_btn1");
  EXPECT_EQ(text("dyntxterrorDisplay"), "Please, remove player from the In-field");
  press("replaceout_btn");
  press("replacein_btn");
  EXPECT_EQ(slot(7), sub);
  EXPECT_EQ(slot(14), starter);
  // The starter's 179 leaves the midfield and the substitute's 126 joins it: 714 - 179 + 126 =
  // 661, with no penalty left over from the empty slot.
  EXPECT_EQ(state().totals.midfieldTotal, 714 - 179 + 126);
  press("home_btn1");
  EXPECT_EQ(label(), "home");
}

}  // namespace
}  // namespace dd
