/*
 * Turns layout colours into SDL ones and fills rounded rectangles as triangles, keeping no state
 * but the renderer's own draw settings.
 */
#include "platform/sdl/drawing_basics.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dd::sdl {

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

SDL_Color parseColor(std::string_view hex, SDL_Color fallback) {
  if (hex.size() != 7 || hex[0] != '#') return fallback;
  Uint8 v[3];
  for (int i = 0; i < 3; ++i) {
    int hi = hexDigit(hex[1 + 2 * i]), lo = hexDigit(hex[2 + 2 * i]);
    if (hi < 0 || lo < 0) return fallback;
    // Two hex digits make one byte, in either case: "#1fA0ff" gives 31, 160, 255.
    v[i] = static_cast<Uint8>(hi * 16 + lo);
  }
  return SDL_Color{v[0], v[1], v[2], 255};
}

void fillRoundedRect(SDL_Renderer* r, const SDL_FRect& box, float radius, SDL_Color color) {
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  // At most half the shorter side, or the corner arcs would cross: a 30 x 10 box asked for radius
  // 20 gets 5.
  radius = std::clamp(radius, 0.0f, std::min(box.w, box.h) / 2);
  if (radius < 1) {
    SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(r, &box);
    return;
  }
  // One triangle fan from the centre around the outline: triangles never overlap,
  // so a translucent button blends evenly.
  constexpr int kSteps = 8;  // per quarter circle
  const float pi = 3.14159265f;
  // In the order the angle visits them: top right, top left, bottom left, bottom right. Another
  // order would make the outline cross itself.
  const SDL_FPoint centres[4] = {{box.x + box.w - radius, box.y + radius},
                                 {box.x + radius, box.y + radius},
                                 {box.x + radius, box.y + box.h - radius},
                                 {box.x + box.w - radius, box.y + box.h - radius}};
  std::vector<SDL_Vertex> outline;
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= kSteps; ++i) {
      // Each corner covers a quarter turn from where the last one stopped. The sine is subtracted
      // because y grows downwards.
      float a = (corner + static_cast<float>(i) / kSteps) * pi / 2;
      outline.push_back(
          {{centres[corner].x + radius * std::cos(a), centres[corner].y - radius * std::sin(a)},
           color,
           {0, 0}});
    }
  SDL_Vertex centre{{box.x + box.w / 2, box.y + box.h / 2}, color, {0, 0}};
  std::vector<SDL_Vertex> tris;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    tris.push_back(centre);
    tris.push_back(outline[i]);
    // The modulo joins the last point to the first and closes the shape: 4 corners of 9 points
    // give 36 triangles.
    tris.push_back(outline[(i + 1) % outline.size()]);
  }
  SDL_RenderGeometry(r, nullptr, tris.data(), static_cast<int>(tris.size()), nullptr, 0);
}

}  // namespace dd::sdl
