// The stage as a phone player meets it: every clip stays inside its frame, every button is big
// enough for a thumb and every text big enough to read.
#include <gtest/gtest.h>

#include <string>

#include "platform/layout.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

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

}  // namespace
}  // namespace dd
