// dugout-icon ART.svg SIZE RGB OUT.rgba: draws a picture of the game's art,
// centred on a square of the colour RGB (hex, like 0a2619), SIZE pixels a
// side, and writes it as raw RGBA rows. The page's icons are made from these
// at build time, with the renderer the game draws its art with.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// How much of the square the art takes: the rest is a margin of the colour,
// so that a launcher's round or rounded mask does not cut into the picture.
constexpr double kArtShare = 0.86;

bool drawIcon(const char* art, int size, Uint32 rgb, const char* out) {
  SDL_RWops* in = SDL_RWFromFile(art, "rb");
  int side = static_cast<int>(size * kArtShare);
  SDL_Surface* picture = in ? IMG_LoadSizedSVG_RW(in, side, side) : nullptr;
  if (in) SDL_RWclose(in);
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ABGR8888);
  bool ok = picture && icon;
  if (ok) {
    SDL_FillRect(icon, nullptr, SDL_MapRGB(icon->format, rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff));
    SDL_Rect at{(size - picture->w) / 2, (size - picture->h) / 2, picture->w, picture->h};
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
    ok = SDL_BlitSurface(picture, nullptr, icon, &at) == 0;
  }
  if (ok) {
    std::FILE* file = std::fopen(out, "wb");
    ok = file != nullptr;
    for (int y = 0; ok && y < size; ++y)
      ok = std::fwrite(static_cast<const Uint8*>(icon->pixels) + y * icon->pitch, 4, size, file) ==
           static_cast<std::size_t>(size);
    if (file) ok = std::fclose(file) == 0 && ok;
  }
  if (!ok)
    std::fprintf(stderr, "dugout-icon: cannot draw %s into %s: %s\n", art, out, SDL_GetError());
  SDL_FreeSurface(picture);
  SDL_FreeSurface(icon);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  int size = argc == 5 ? std::atoi(argv[2]) : 0;
  if (size < 16 || size > 2048) {
    std::fprintf(stderr, "usage: dugout-icon ART.svg SIZE RGB OUT.rgba\n");
    return 2;
  }
  Uint32 rgb = static_cast<Uint32>(std::strtoul(argv[3], nullptr, 16));
  return drawIcon(argv[1], size, rgb, argv[4]) ? 0 : 1;
}
