/*
 * Draws the stage's clips: clipFrame gives the rectangle a clip may paint, trackPose the place and
 * opacity of each track at the current frame. The renderer's clip rectangle is state shared with
 * the caller, so drawClips narrows it for a clip and resets it afterwards. Unknown classes, tracks
 * outside their keys and missing textures are skipped.
 */
#include "platform/sdl/clip_drawing.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/art_cache.h"

namespace dd::sdl {

std::optional<Pose> trackPose(const ClipTrack& track, int frame) {
  const auto& keys = track.keys;
  if (keys.empty() || frame < keys.front().frame || frame > keys.back().frame) return std::nullopt;
  // Relies on keys in ascending frame order. The search can't run off the end, since the last key
  // is at or past `frame`.
  auto next = std::find_if(keys.begin(), keys.end(),
                           [frame](const ClipKey& k) { return k.frame >= frame; });
  if (next->frame == frame || next == keys.begin()) return Pose{next->x, next->y, next->alpha};
  const ClipKey& a = *(next - 1);
  const ClipKey& b = *next;
  // The divisor is never zero, as a.frame < frame < b.frame here. Keys at frames 10 (x 0) and 20
  // (x 40) give t = 0.5 and x = 20 at frame 15.
  double t = static_cast<double>(frame - a.frame) / (b.frame - a.frame);
  return Pose{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.alpha + (b.alpha - a.alpha) * t};
}

std::optional<SDL_Rect> clipFrame(const Stage& stage, const Clip& clip) {
  const auto& classes = stage.layout().clips;
  auto cls = classes.find(clip.className());
  if (cls == classes.end()) return std::nullopt;
  const ClipClass& c = cls->second;
  return SDL_Rect{static_cast<int>(std::lround(clip.x() + c.x)),
                  static_cast<int>(std::lround(clip.y() + c.y)), static_cast<int>(std::lround(c.w)),
                  static_cast<int>(std::lround(c.h))};
}

void drawClips(SDL_Renderer* r, ArtCache& art, const Stage& stage, float scale,
               const SDL_Rect* within) {
  const auto& classes = stage.layout().clips;
  for (const auto& clip : stage.clips()) {
    if (!clip->onStage()) continue;
    auto frame = clipFrame(stage, *clip);
    if (!frame) continue;
    // Nothing of a highlight spills over its frame onto the pitch.
    SDL_Rect cut = *frame;
    if (within && !SDL_IntersectRect(&*frame, within, &cut)) continue;
    SDL_RenderSetClipRect(r, &cut);
    // at() can't throw: clipFrame has just found this class.
    for (const auto& track : classes.at(clip->className()).tracks) {
      auto pose = trackPose(track, clip->currentFrame());
      if (!pose) continue;
      SDL_Texture* t =
          art.get(track.art, static_cast<float>(track.w), static_cast<float>(track.h), scale);
      if (!t) continue;
      SDL_FRect box{static_cast<float>(clip->x() + pose->x),
                    static_cast<float>(clip->y() + pose->y), static_cast<float>(track.w),
                    static_cast<float>(track.h)};
      ArtCache::drawFitted(r, t, box, pose->alpha);
    }
    // A null `within` turns clipping off again.
    SDL_RenderSetClipRect(r, within);
  }
}

}  // namespace dd::sdl
