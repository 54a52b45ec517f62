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

}  // namespace
}  // namespace dd
