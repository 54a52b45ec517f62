# The browser edition: the game as a page (index.html with its .js, .wasm and
# preloaded .data) in DUGOUT_WEB_DIST, and the replay driver for node. The
# libraries come from build-web/prefix (scripts/web/libs.sh), found through
# their CMake packages.
set(DUGOUT_WEB_DIST ${CMAKE_SOURCE_DIR}/build-web/dist CACHE PATH "Where the page is written")
set(DUGOUT_WEB_FONTS /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf")

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)

# The desktop's own files (fontconfig, the blocking loop) give way to the browser's.
file(GLOB DUGOUT_SDL_SOURCES CONFIGURE_DEPENDS src/platform/sdl/*.cpp src/platform/sdl/web/*.cpp)
list(FILTER DUGOUT_SDL_SOURCES EXCLUDE REGEX "_desktop\\.cpp$")
add_library(dugout_sdl STATIC ${DUGOUT_SDL_SOURCES})
target_link_libraries(dugout_sdl PUBLIC dugout_platform SDL2::SDL2-static SDL2_ttf::SDL2_ttf-static
                                        SDL2_image::SDL2_image-static)
target_compile_definitions(dugout_sdl PUBLIC DUGOUT_ASSETS_DIR="/assets")

add_executable(dugout app/main.cpp)
target_link_libraries(dugout PRIVATE dugout_sdl dugout_game)
set_target_properties(dugout PROPERTIES OUTPUT_NAME index SUFFIX .html
                                        RUNTIME_OUTPUT_DIRECTORY ${DUGOUT_WEB_DIST})
# Options with `$` or quotes go through a response file: the Makefile generator would mangle them.
# The two library functions are the ones emscripten adds only for its own SDL port: without them
# the canvas stays black.
file(WRITE ${CMAKE_BINARY_DIR}/web-link.rsp
     "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n"
     "-sEXPORTED_FUNCTIONS=[\"_main\",\"_dugout_test_hook\"]\n"
     "-sEXPORTED_RUNTIME_METHODS=[\"ccall\"]\n")
set(DUGOUT_WEB_SHELL ${CMAKE_SOURCE_DIR}/web/shell.html)
target_link_options(dugout PRIVATE
  @${CMAKE_BINARY_DIR}/web-link.rsp
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  "SHELL:--shell-file ${DUGOUT_WEB_SHELL}"
  "SHELL:--preload-file ${DUGOUT_ASSETS_DIR}@/assets"
  "SHELL:--preload-file ${DUGOUT_WEB_FONTS}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${DUGOUT_WEB_FONTS}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
# The page is linked again when its shell or any asset changes.
file(GLOB_RECURSE DUGOUT_WEB_ASSET_FILES CONFIGURE_DEPENDS ${DUGOUT_ASSETS_DIR}/*)
set_property(TARGET dugout APPEND PROPERTY LINK_DEPENDS ${DUGOUT_WEB_SHELL} ${DUGOUT_WEB_ASSET_FILES})

# The replay driver under node, reading the host's files as they are.
set_target_properties(dugout-replay PROPERTIES SUFFIX .js)
target_link_options(dugout-replay PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node)
