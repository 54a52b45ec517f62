# The browser edition: the game as a page (index.html with its .js, .wasm and
# preloaded .data, a manifest with icons, a service worker, and compressed
# copies of them all) in DUGOUT_WEB_DIST, and the replay driver for node. The
# libraries come from build-web/prefix (scripts/web/libs.sh), found through
# their CMake packages.
set(DUGOUT_WEB_DIST ${CMAKE_SOURCE_DIR}/build-web/dist CACHE PATH "Where the page is written")
set(DUGOUT_WEB_FONTS /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf")
set(DUGOUT_WEB_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python that Debian's fonttools is installed for")
set(DUGOUT_WEB_ICON_ART ${DUGOUT_ASSETS_DIR}/art/money_chest1.svg)  # the full money chest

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

# The fonts go into the page cut down to the letters the game can show: a tenth of their size.
set(DUGOUT_WEB_FONT_NAMES DejaVuSans.ttf DejaVuSans-Bold.ttf)
set(DUGOUT_WEB_SUBSET_DIR ${CMAKE_BINARY_DIR}/fonts)
list(TRANSFORM DUGOUT_WEB_FONT_NAMES PREPEND ${DUGOUT_WEB_FONTS}/ OUTPUT_VARIABLE DUGOUT_WEB_FULL_FONTS)
list(TRANSFORM DUGOUT_WEB_FONT_NAMES PREPEND ${DUGOUT_WEB_SUBSET_DIR}/ OUTPUT_VARIABLE DUGOUT_WEB_SUBSET_FONTS)
set(DUGOUT_WEB_TEXT_DIRS ${CMAKE_SOURCE_DIR}/src ${DUGOUT_ASSETS_DIR}/layout ${DUGOUT_ASSETS_DIR}/stage.json)
file(GLOB_RECURSE DUGOUT_WEB_TEXT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/* ${DUGOUT_ASSETS_DIR}/layout/*)
add_custom_command(
  OUTPUT ${DUGOUT_WEB_SUBSET_FONTS}
  COMMAND ${DUGOUT_WEB_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/web/subset_fonts.py ${DUGOUT_WEB_SUBSET_DIR}
          ${DUGOUT_WEB_FULL_FONTS} --texts ${DUGOUT_WEB_TEXT_DIRS}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web/subset_fonts.py ${DUGOUT_WEB_FULL_FONTS} ${DUGOUT_WEB_TEXT_FILES}
          ${DUGOUT_ASSETS_DIR}/stage.json
  COMMENT "Cutting the page's fonts down to the game's letters"
  VERBATIM)
add_custom_target(dugout-web-fonts DEPENDS ${DUGOUT_WEB_SUBSET_FONTS})

add_executable(dugout app/main.cpp)
add_dependencies(dugout dugout-web-fonts)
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
  "SHELL:--preload-file ${DUGOUT_WEB_SUBSET_DIR}@/fonts")
# The page is linked again when its shell or any asset changes.
file(GLOB_RECURSE DUGOUT_WEB_ASSET_FILES CONFIGURE_DEPENDS ${DUGOUT_ASSETS_DIR}/*)
set_property(TARGET dugout APPEND PROPERTY LINK_DEPENDS ${DUGOUT_WEB_SHELL} ${DUGOUT_WEB_ASSET_FILES}
                                                      ${DUGOUT_WEB_SUBSET_FONTS})

# The icon painter runs under node at build time, drawing with the game's own SVG renderer.
add_executable(dugout-icon tools/icon.cpp)
target_link_libraries(dugout-icon PRIVATE SDL2::SDL2-static SDL2_image::SDL2_image-static)
set_target_properties(dugout-icon PROPERTIES SUFFIX .js)
target_link_options(dugout-icon PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node)

# Manifest, icons, service worker and compressed copies, whenever the page is linked again.
set(DUGOUT_WEB_PAGE_FILES ${CMAKE_SOURCE_DIR}/web/sw.js ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest
                          ${CMAKE_SOURCE_DIR}/scripts/web/finish_page.mjs ${CMAKE_SOURCE_DIR}/scripts/web/png_write.mjs
                          ${CMAKE_SOURCE_DIR}/scripts/web/precompress.mjs)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/page-finished.stamp
  COMMAND node ${CMAKE_SOURCE_DIR}/scripts/web/finish_page.mjs ${DUGOUT_WEB_DIST} ${CMAKE_SOURCE_DIR}/web
          $<TARGET_FILE:dugout-icon> ${DUGOUT_WEB_ICON_ART}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/page-finished.stamp
  DEPENDS dugout dugout-icon ${DUGOUT_WEB_PAGE_FILES} ${DUGOUT_WEB_ICON_ART}
  COMMENT "Finishing the page: manifest, icons, service worker, compressed copies"
  VERBATIM)
add_custom_target(dugout-web-page ALL DEPENDS ${CMAKE_BINARY_DIR}/page-finished.stamp)

# The replay driver under node, reading the host's files as they are.
set_target_properties(dugout-replay PROPERTIES SUFFIX .js)
target_link_options(dugout-replay PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node)
