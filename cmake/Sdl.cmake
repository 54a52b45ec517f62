# The SDL front end: the desktop backend and the game's main.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_image fontconfig)
file(GLOB DUGOUT_SDL_SOURCES CONFIGURE_DEPENDS src/platform/sdl/*.cpp)
if(DUGOUT_SDL_SOURCES)
  add_library(dugout_sdl STATIC ${DUGOUT_SDL_SOURCES})
  target_link_libraries(dugout_sdl PUBLIC dugout_platform PkgConfig::SDL2)
  target_compile_definitions(dugout_sdl PUBLIC DUGOUT_ASSETS_DIR="${DUGOUT_ASSETS_DIR}")
  add_executable(dugout app/main.cpp)
  target_link_libraries(dugout PRIVATE dugout_sdl dugout_game)
  # dugout-shot: a replay script's last screen, drawn by the real renderer, saved as PNG.
  add_executable(dugout-shot tools/shot.cpp)
  target_link_libraries(dugout-shot PRIVATE dugout_sdl dugout_game dugout_headless)
endif()

# The SDL tests run dugout-shot; their target is made later, in tests/.
function(dugout_sdl_tests_need_shot)
  if(TARGET dugout_sdl_tests AND TARGET dugout-shot)
    add_dependencies(dugout_sdl_tests dugout-shot)
  endif()
endfunction()
cmake_language(DEFER CALL dugout_sdl_tests_need_shot)
