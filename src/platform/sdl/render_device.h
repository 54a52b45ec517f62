// How the platform's render device is lost and found again. Where SDL can tell,
// it reports a lost device itself with SDL_RENDER_DEVICE_RESET; a browser's
// WebGL context is watched here and reported the same way once it is back.
#pragma once

#include <functional>

namespace dd::sdl {

// Asks, before the window's renderer is made, that what a frame draws stays in the
// window's buffer after it is shown; true where the platform keeps it. A frame then
// need draw only where something changed.
bool keepDrawnPixels();

// Starts watching the device of the window just opened.
void watchRenderDevice();

// Runs `remake`, which destroys the window's renderer and makes another, so
// that the window's input reaches the game as before.
void remakingRenderer(const std::function<void()>& remake);

}  // namespace dd::sdl
