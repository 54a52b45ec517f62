// The real text measurer: the stage renderer's fonts and text cache in an offscreen window, for
// tests that measure texts as the game draws them.
#pragma once

#include <gtest/gtest.h>

#include "platform/sdl/fonts.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/window.h"
#include "sdl_fixture.h"

namespace dd::sdl::testing {

// A base of its own, so that the drivers are chosen before the window opens.
struct HeadlessDrivers {
  HeadlessDrivers() { useHeadlessDrivers(); }
};

class TextMeasure : public ::testing::Test, HeadlessDrivers {
 protected:
  Window window{800, 480, "text measure", 1.0f};
  Fonts fonts;
  TextCache texts{window.renderer(), fonts};
};

}  // namespace dd::sdl::testing
