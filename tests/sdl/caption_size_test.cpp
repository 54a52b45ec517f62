// Every fixed caption of the stage is drawn at its own size: none is set smaller to squeeze
// into a box too narrow for it, which would undo the least text sizes of the layout.
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/fonts.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/window.h"
#include "sdl_fixture.h"

namespace dd::sdl::testing {
namespace {

struct HeadlessDrivers {
  HeadlessDrivers() { useHeadlessDrivers(); }
};

struct CaptionSize : ::testing::Test, HeadlessDrivers {
  Window window{800, 480, "caption size", 1.0f};
  Fonts fonts;
  TextCache texts{window.renderer(), fonts};
};

TEST_F(CaptionSize, NoFixedCaptionIsShrunkToFitItsBox) {
  for (const auto& f : stageLayout().frames)
    for (const auto& item : f.items) {
      const bool button = item.kind == ItemKind::Button;
      if ((item.kind != ItemKind::Label && !button) || item.wrap || item.text.empty()) continue;
      SCOPED_TRACE("frame " + std::to_string(f.frame) + ": " + item.text);
      TextStyle style;
      style.px = item.size;
      style.weight = button ? Weight::Bold : Weight::Regular;
      const TextImage natural = texts.get("natural", item.text, style, 1.0f);
      // A button keeps 4 units clear on either side of its caption.
      style.fitW = static_cast<float>(button ? item.w - 8 : item.w);
      style.fitH = static_cast<float>(item.h);
      const TextImage drawn = texts.get("drawn", item.text, style, 1.0f);
      ASSERT_NE(drawn.texture, nullptr);
      EXPECT_GE(drawn.h, natural.h) << "set smaller than its size " << item.size;
      EXPECT_LE(drawn.h, item.h + 1) << "taller than its box";
    }
}

}  // namespace
}  // namespace dd::sdl::testing
