// Which of SDL's renderers fits this machine: without a GPU the accelerated
// renderer is OpenGL on a software rasteriser, which costs far more memory,
// threads and start-up time than SDL's own software renderer, for no gain.
#pragma once

#include <string_view>

namespace dd::sdl {

enum class RendererKind { Software, Accelerated };

// `askedFor` is SDL_RENDER_DRIVER (or its hint), "" when unset: "software"
// forces the software renderer, any other name the accelerated path (SDL then
// takes the driver named). Unset, the machine decides.
RendererKind chooseRenderer(std::string_view askedFor, bool machineHasGpu);

// Whether the machine shows a graphics device: a DRM node or an NVIDIA device
// on Linux; elsewhere assumed.
bool machineHasGpu();

}  // namespace dd::sdl
