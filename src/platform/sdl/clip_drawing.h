// The goal and miss clips on screen: each track of the clip's class at its
// interpolated pose for the clip's current frame.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/layout.h"
#include "platform/stage.h"

namespace dd::sdl {

class ArtCache;

struct Pose {
  double x = 0, y = 0, alpha = 1.0;  // relative to the clip's origin
};

// Linear between the keys around `frame`; nothing before the first key frame or after the last.
std::optional<Pose> trackPose(const ClipTrack& track, int frame);

// The stage rectangle a clip on stage draws in; nothing when its class is unknown.
std::optional<SDL_Rect> clipFrame(const Stage& stage, const Clip& clip);
// Draws every clip on stage, in order of creation; with `within`, only inside that rectangle.
void drawClips(SDL_Renderer* r, ArtCache& art, const Stage& stage, float scale,
               const SDL_Rect* within = nullptr);

}  // namespace dd::sdl
