// What lies beneath every screen's items: the pitch and, where the screen has
// one, the title bar.
#pragma once

#include <SDL.h>

#include "platform/layout.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/window.h"

namespace dd::sdl {

// The pitch's gradient, `width` stage pixels of it from the left (0: all of it).
void drawPitch(Window& window, float width = 0);
// The whole pitch into a static layer of `w` x `h` output pixels.
void drawLayerPitch(Window& window, int w, int h, float scale);
void drawTitleBar(Window& window, TextCache& texts, const FrameLayout& screen, float scale);

}  // namespace dd::sdl
