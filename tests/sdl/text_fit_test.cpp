// Texts in their boxes: a one-line text too wide for its box stays sharp and
// inside it, on two lines when the box has the height, else set smaller.
#include <gtest/gtest.h>

#include <string>

#include "text_measure.h"

namespace dd::sdl::testing {
namespace {

constexpr const char* kLong =
    "Wooowww I am impressed. You won the Cup Trophy and deserve the deepest respect as a manager.";

struct TextFit : TextMeasure {
  TextImage fitted(const std::string& text, float w, float h, float scale = 1.0f) {
    TextStyle style;
    style.px = 15;
    style.fitW = w;
    style.fitH = h;
    return texts.get("t", text, style, scale);
  }
};

TEST_F(TextFit, ATextThatFitsIsLeftAsItIs) {
  TextImage free = fitted("Play them", 0, 0);
  TextImage boxed = fitted("Play them", 200, 30);
  EXPECT_EQ(boxed.w, free.w);
  EXPECT_EQ(boxed.h, free.h);
}

TEST_F(TextFit, ATooWideTextStaysInsideItsBoxWhateverTheBox) {
  const TextImage oneLine = fitted(kLong, 0, 0);
  struct Case {
    float w, h;
    bool twoLines;
  };
  // A box of one line's height: a smaller size; a taller one: the same size on two lines.
  for (const Case& c : {Case{400, 22, false}, Case{400, 60, true}, Case{600, 22, false}})
    for (float scale : {1.0f, 1.5f}) {
      TextImage img = fitted(kLong, c.w, c.h, scale);
      SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h << " at " << scale);
      ASSERT_NE(img.texture, nullptr);
      EXPECT_LE(img.w, c.w);
      EXPECT_LE(img.h, c.h);
      if (c.twoLines)
        EXPECT_GT(img.h, 1.5f * oneLine.h);
      else
        EXPECT_LT(img.h, oneLine.h);
    }
}

TEST_F(TextFit, ASlightlyTooWideTextKeepsOneLineEvenInATallBox) {
  const TextImage natural = fitted("What should I consider before a match?", 0, 0);
  TextImage img = fitted("What should I consider before a match?", natural.w * 0.97f, 60);
  EXPECT_LE(img.w, natural.w * 0.97f);
  EXPECT_LT(img.h, 1.5f * natural.h) << "one line, a size smaller";
}

// Every fixed caption of the stage is drawn at its own size in a window of any scale: none is set
// smaller to squeeze into a box too narrow for it, which would undo the least text sizes of the
// layout and set it apart from its fellows (text widths do not grow quite in step with the scale).
TEST_F(TextFit, NoFixedCaptionOfTheStageIsShrunkToFitItsBox) {
  for (float scale : {1.0f, 1.25f, 1.5f, 2.0f})
    for (const auto& f : stageLayout().frames)
      for (const auto& item : f.items) {
        const bool button = item.kind == ItemKind::Button;
        if ((item.kind != ItemKind::Label && !button) || item.wrap || item.text.empty()) continue;
        SCOPED_TRACE(::testing::Message()
                     << "frame " << f.frame << " at " << scale << ": " << item.text);
        TextStyle style;
        style.px = item.size;
        style.weight = button ? Weight::Bold : Weight::Regular;
        const TextImage natural = texts.get("natural", item.text, style, scale);
        // A button keeps 4 units clear on either side of its caption.
        style.fitW = static_cast<float>(button ? item.w - 8 : item.w);
        style.fitH = static_cast<float>(item.h);
        const TextImage drawn = texts.get("drawn", item.text, style, scale);
        ASSERT_NE(drawn.texture, nullptr);
        EXPECT_GE(drawn.h, natural.h) << "set smaller than its size " << item.size;
        EXPECT_LE(drawn.h, item.h + 1) << "taller than its box";
      }
}

}  // namespace
}  // namespace dd::sdl::testing
