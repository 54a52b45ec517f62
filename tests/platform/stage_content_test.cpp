// The stage as a phone player meets it: every clip stays inside its frame, every button is big
// enough for a thumb and every text big enough to read.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/layout.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

// The least size a thumb can hit is 36 x 36 stage units; the two screens that list all 16 players
// fit their rows in by 23 units of height.
struct LeastSize {
  int frame;
  std::string_view prefix;
  double w, h;
};
constexpr LeastSize kSquadRows[] = {
    {15, "ud_btn", 36, 23}, {15, "ind_btn", 36, 23}, {55, "sell_btn", 36, 23}};
constexpr double kLeastPress = 36, kLeastText = 13, kLeastButtonText = 15;

LeastSize leastSizeOf(int frame, const std::string& name) {
  for (const auto& rows : kSquadRows)
    if (rows.frame == frame && name.starts_with(rows.prefix)) return rows;
  return {frame, name, kLeastPress, kLeastPress};
}

TEST(StageContentTest, EveryPressIsBigEnoughForAThumbAndEveryTextToRead) {
  for (const auto& f : testing::stageLayout().frames)
    for (const auto& item : f.items) {
      SCOPED_TRACE("frame " + std::to_string(f.frame) + " " +
                   (item.name.empty() ? item.text : item.name));
      const bool pressed = item.kind == ItemKind::Button || item.pressable;
      if (pressed) {
        LeastSize least = leastSizeOf(f.frame, item.name);
        EXPECT_GE(item.w, least.w);
        EXPECT_GE(item.h, least.h);
      }
      const bool written = item.kind == ItemKind::Text || item.kind == ItemKind::Label ||
                           (item.kind == ItemKind::Button && !item.text.empty());
      if (written) {
        EXPECT_GE(item.size, item.kind == ItemKind::Button ? kLeastButtonText : kLeastText);
      }
    }
}

TEST(StageContentTest, EveryClipStaysInsideItsBackdropAtEveryKey) {
  const Layout& layout = testing::stageLayout();
  ASSERT_EQ(layout.clips.size(), 12u);
  for (const auto& [name, clip] : layout.clips) {
    // A highlight at least twice the first close-up of 220 x 140, so it can be watched on a phone.
    EXPECT_GE(clip.w, 440) << name;
    EXPECT_GE(clip.h, 280) << name;
    for (const auto& track : clip.tracks)
      for (const auto& key : track.keys) {
        SCOPED_TRACE(name + " " + track.art + " at frame " + std::to_string(key.frame));
        EXPECT_GE(key.x, clip.x);
        EXPECT_GE(key.y, clip.y);
        EXPECT_LE(key.x + track.w, clip.x + clip.w);
        EXPECT_LE(key.y + track.h, clip.y + clip.h);
      }
  }
}

// The bill moves a unit a frame from its start until it touches a stop marker: after a win it must
// end in the manager's hands, after a loss in the fire, not short of them.
TEST(StageContentTest, TheBillStopsInTheManagersHandsOrInTheFire) {
  const FrameLayout& result = *testing::stageLayout().frame(185);
  auto at = [&](const char* name) { return *result.find(name); };
  auto overlaps = [](const Item& a, const Item& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  const struct {
    int step;
    const char* marker;
    const char* reached;
  } outcomes[] = {{-1, "stopBill1", "managerWin_mc"}, {+1, "stopBill2", "fire_mc"}};
  for (const auto& o : outcomes) {
    SCOPED_TRACE(o.reached);
    Item bill = at("dollarBill_mc");
    bill.x = 386;
    bill.y = 341;
    for (int frame = 0; frame < 800 && !overlaps(bill, at(o.marker)); ++frame) bill.x += o.step;
    ASSERT_TRUE(overlaps(bill, at(o.marker)));
    Item reached = at(o.reached);
    if (o.step > 0) reached.x = 581, reached.y = 357;  // where the fire is placed
    EXPECT_TRUE(overlaps(bill, reached));
    EXPECT_TRUE(at(o.marker).art.empty()) << "a stop marker is not a picture the player sees";
  }
}

constexpr std::string_view kBar[] = {
    "home_btn",         "playcup_btn",           "playdollar_btn", "teamandtactic_btn",
    "trainingcamp_btn", "sellandbuyplayers_btn", "stadium_btn",    "instructions_btn"};

// The bar along the foot of the screen; the restart buttons share a stem with its Cup button.
bool inBar(const Item& item) {
  if (item.y < 430) return false;
  for (auto stem : kBar)
    if (item.name.starts_with(stem)) return true;
  return false;
}

// Gold fills only the bar's "you are here"; every other button the player acts with has one
// colour of its own (the squad rows keep the colours of line-up and bench).
TEST(StageContentTest, ActionButtonsShareOneColourThatIsNotTheBars) {
  std::set<std::string> actionFills, barFills;
  for (const auto& f : testing::stageLayout().frames)
    for (const auto& item : f.items) {
      if (item.kind != ItemKind::Button) continue;
      if (inBar(item))
        barFills.insert(item.bg);
      else if (!item.name.starts_with("ud_btn") && !item.name.starts_with("ind_btn"))
        actionFills.insert(item.bg);
    }
  ASSERT_EQ(actionFills.size(), 1u) << *actionFills.begin() << " and others";
  EXPECT_FALSE(barFills.count(*actionFills.begin()));
}

// A screen reached through another marks its parent in the bar, and only that one.
TEST(StageContentTest, ScreensReachedThroughAnotherMarkTheirParentInTheBar) {
  const struct {
    std::vector<int> frames;
    std::string_view parent;
  } parents[] = {{{45, 55}, "sellandbuyplayers_btn"},
                 {{75, 85, 95, 105, 115, 125}, "stadium_btn"},
                 {{136, 137, 138, 139, 140, 141, 142, 143, 144}, "instructions_btn"}};
  for (const auto& p : parents)
    for (int frame : p.frames) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      const FrameLayout& f = *testing::stageLayout().frame(frame);
      std::vector<std::string> marked;
      for (const auto& button : f.items) {
        if (button.kind != ItemKind::Button || !inBar(button)) continue;
        for (const auto& mark : f.items)
          if (mark.kind == ItemKind::Box && mark.x >= button.x && mark.y >= button.y &&
              mark.x + mark.w <= button.x + button.w && mark.y + mark.h <= button.y + button.h)
            marked.push_back(button.name);
      }
      ASSERT_EQ(marked.size(), 1u);
      EXPECT_TRUE(marked[0].starts_with(p.parent)) << marked[0];
    }
}

}  // namespace
}  // namespace dd
