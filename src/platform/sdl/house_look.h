// The house look, used where the layout leaves a colour open.
#pragma once

#include <SDL.h>

namespace dd::sdl::look {

inline constexpr SDL_Color kPitchTop{24, 84, 52, 255};
inline constexpr SDL_Color kPitchBottom{10, 38, 25, 255};
inline constexpr SDL_Color kTitleBar{8, 28, 18, 255};
inline constexpr SDL_Color kTitleRule{242, 200, 75, 255};
inline constexpr SDL_Color kText{236, 242, 236, 255};
inline constexpr SDL_Color kButton{46, 125, 79, 255};
inline constexpr SDL_Color kButtonText{255, 255, 255, 255};
inline constexpr SDL_Color kHereButton{242, 200, 75, 255};
inline constexpr SDL_Color kHereText{11, 42, 26, 255};
// Black at alpha 70 of 255, about 27 percent, so what lies behind shows through. The painter
// multiplies this alpha by the item's own: an item at 0.5 fills its panel at alpha 35.
inline constexpr SDL_Color kPanel{0, 0, 0, 70};
inline constexpr float kTitleHeight = 40;

}  // namespace dd::sdl::look
