// The game's faces: a weight that cannot be opened in play is drawn in the
// regular face instead of stopping the game.
#include "platform/sdl/fonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace dd::sdl {
namespace {

TEST(SdlFonts, AWeightWhoseFileIsGoneInPlayIsDrawnInTheRegularFace) {
  const auto dir = std::filesystem::temp_directory_path() /
                   ("dd-fonts-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  const auto regular = dir / "regular.ttf", bold = dir / "bold.ttf";
  std::filesystem::copy_file(findFontFile("DejaVu Sans", Weight::Regular), regular);
  std::filesystem::copy_file(findFontFile("DejaVu Sans", Weight::Bold), bold);
  Fonts fonts(regular.string(), bold.string());
  // Both files go while the game runs (a package upgrade, an unplugged disk):
  // the regular face, open since the start, still reads its file.
  std::filesystem::remove_all(dir);

  for (int px : {12, 30}) {
    SCOPED_TRACE(px);
    TTF_Font* face = nullptr;
    ASSERT_NO_THROW(face = fonts.get(px, Weight::Bold));
    ASSERT_NE(face, nullptr);
    const int height = TTF_FontHeight(face);
    EXPECT_EQ(height, TTF_FontHeight(fonts.get(px, Weight::Regular))) << "set to the size asked";
    SDL_Surface* text = TTF_RenderUTF8_Blended(fonts.get(px, Weight::Bold), "Dugout Dollars",
                                               SDL_Color{255, 255, 255, 255});
    ASSERT_NE(text, nullptr);
    EXPECT_GT(text->w, px * 4);
    SDL_FreeSurface(text);
  }
}

}  // namespace
}  // namespace dd::sdl
